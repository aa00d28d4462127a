// Every kind of requirement. One whose parameters could not be read keeps its zeros, so it never blocks the player.

#include "core/definition/IConfig.h"
#include "core/time/TimeManager.h"
#include "engine/base/Strings.h"
#include "engine/reactive/Stream.h"
#include "events/reset/MapReset.h"
#include "events/shooting/ShootingDayManager.h"
#include "map/MapModel.h"
#include "map/plots/PlotRules.h"
#include "model/ModelManager.h"
#include "tutorial/highlights/KillPreviousArrow.h"
#include "tutorial/requirements/TutorialRequirements.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace vantor {
namespace {

using ParameterList = TutorialRequirements::ParameterList;

// Amounts.

template <auto amount>
class AmountRequirement final : public TutorialRequirements {
    // Gives back the text as the document wrote it, not a reformatted number.
    std::string GetNeededValue() const override { return neededText; }
    ParameterList ConvertParametersToList() const override { return {neededText}; }

    void ReadParameters(const ParameterList& list) override
    {
        // The number is made before the text is stored, so a conversion that throws leaves both as
        // they were.
        needed = BigNumberModel(list[0]);
        neededText = list[0];
    }

    void Follow() override
    {
        Watch(CurrentModel().*amount, [this](const BigNumberModel& held) {
            // Holding 50 of 200 gives a fill of 0.25. A need of zero is met at once and shows a
            // full bar, which also avoids dividing by zero. The share is not capped here: 300 of
            // 200 passes on 1.5.
            Measure(held >= needed, held.ToString(), needed == 0 ? 1 : static_cast<float>(held.DivideByValue(needed)));
        });
    }

    BigNumberModel needed;
    // Matches the zero amount that stands when no parameter was read.
    std::string neededText = "0";
};

using SoftCurrencyRequirement = AmountRequirement<&IModel::SoftCurrency>;
using FameRequirement = AmountRequirement<&IModel::Clients>;

// Counts of plots.

class PlotCountRequirement : public TutorialRequirements {
protected:
    std::string GetNeededValue() const override { return std::to_string(BuildingsNumber); }

    // Counts the plots that pass a test and measures them against BuildingsNumber. The summary
    // serves only as a signal: its value is ignored and the plots are counted afresh at each
    // change, so whatever the test looks at has to move that summary to be noticed.
    void CountPlots(const Property<int>& summary, std::function<bool(const MapPlotData&)> qualifies)
    {
        // The test is moved into the callback, which outlives this call.
        Watch(summary, [this, qualifies = std::move(qualifies)] {
            int count = 0;
            // Plots are numbered from 0, and one without a record gets it here, so the whole map
            // is covered. A plot that passes adds 1.
            for (int plotID = 0; plotID < CurrentConfig().PlotCount(); ++plotID)
                count += qualifies(CurrentModel().GetOrCreateMapPlotData(plotID));
            // Two plots of five fill 0.4 of the bar. With none needed the bar is full, in step
            // with the test below, which any count then passes.
            const float fill =
                BuildingsNumber > 0 ? static_cast<float>(count) / static_cast<float>(BuildingsNumber) : 1;
            Measure(count >= BuildingsNumber, std::to_string(count), fill);
        });
    }

    int BuildingsNumber = 0;
};

// Passes when enough plots have a building. The trigger is the summed construction level, not the
// buildings themselves.
class BuildNewBuildingRequirement final : public PlotCountRequirement {
    ParameterList ConvertParametersToList() const override { return {std::to_string(BuildingsNumber)}; }
    // Reading the value of a failed parse throws before the assignment, so the zero stays.
    void ReadParameters(const ParameterList& list) override { BuildingsNumber = ParseInt(list[0]).value(); }
    void Follow() override { CountPlots(CurrentModel().SummaryConstructionLvl, &MapPlotData::HasBuilding); }
};

/// So many plots have reached a level.
template <int (*levelOf)(const MapPlotData&), auto summary>
class LevelRequirement final : public PlotCountRequirement {
    ParameterList ConvertParametersToList() const override
    {
        // The level comes first and the number of plots second, the same order in which
        // ReadParameters takes them.
        return {std::to_string(neededLevel), std::to_string(BuildingsNumber)};
    }

    void ReadParameters(const ParameterList& list) override
    {
        // Both are parsed before either is stored, so a good level followed by an unreadable
        // number leaves both at zero instead of half a requirement.
        std::tie(neededLevel, BuildingsNumber) = std::pair(ParseInt(list[0]).value(), ParseInt(list[1]).value());
    }

    void Follow() override
    {
        // With parameters 3 and 2, plots at levels 3, 1 and 4 give a count of 2, which is enough.
        CountPlots(CurrentModel().*summary, [this](const MapPlotData& plot) { return levelOf(plot) >= neededLevel; });
    }

    int neededLevel = 0;
};

// The points of a makeover are the plot's construction level, so ConstructionRequirement compares
// raw points, while MakeoverLevelRequirement first turns them into a level.
int MakeoverPoints(const MapPlotData& plot)
{
    return plot.constructionLevel.Value();
}

int StaffPoints(const MapPlotData& plot)
{
    return plot.staffLevel.Value();
}

// The building's template goes into the lookup, so the same points may mean another level on
// another building.
int MakeoverLevel(const MapPlotData& plot)
{
    return CurrentConfig().GetBuildingMakeoverLevelForMakeoverPoints(plot.buildingTemplateID.Value(),
                                                                     MakeoverPoints(plot), true);
}

using ConstructionRequirement = LevelRequirement<MakeoverPoints, &IModel::SummaryConstructionLvl>;
using StaffRequirement = LevelRequirement<StaffPoints, &IModel::SummaryStuffLvl>;
using MakeoverLevelRequirement = LevelRequirement<MakeoverLevel, &IModel::SummaryConstructionLvl>;

// Things that are done or not, which the bar shows as 0 or 1.

class FlagRequirement : public TutorialRequirements {
protected:
    // Gives the bar its text and its fill from a single bool, so the two cannot disagree.
    void Flag(bool done) { Measure(done, done ? "1" : "0", done ? 1 : 0); }

    void FollowFlag(const Property<bool>& flag)
    {
        Watch(flag, [this](bool done) { Flag(done); });
    }
};

// Makes a requirement out of a flag of the model; it takes no parameters, so there is nothing to
// read or write back.
template <Property<bool> IModel::*flag>
class ModelFlagRequirement final : public FlagRequirement {
    void Follow() override { FollowFlag(CurrentModel().*flag); }
};

using RebuildBuildingRequirement = ModelFlagRequirement<&IModel::RebuildedBuilding>;
using CashUpgradeRequirement = ModelFlagRequirement<&IModel::WasBoughtCashUpgrade>;
using FameUpgradeRequirement = ModelFlagRequirement<&IModel::WasBoughtFameUpgrade>;
using OpenFameRequirement = ModelFlagRequirement<&IModel::WasFameOpened>;

class PartyTimeModeRequirement final : public FlagRequirement {
    void Follow() override { FollowFlag(MapModel::Instance().IsPartyTime); }
};

class ShootingDayRequirement final : public FlagRequirement {
    void Follow() override { FollowFlag(ShootingDayManager::Instance().PointerClick); }
};

// Done while the fame covers the price of a reset. The price is worked out anew at each change of
// fame, but a change of the price alone does not trigger the check.
class CanResetRequirement final : public FlagRequirement {
    void Follow() override
    {
        Watch(CurrentModel().Clients,
              [this](const BigNumberModel& fame) { Flag(fame >= FameNeededForReset(CurrentModel())); });
    }
};

/// The next reset, whatever the document says.
class ResetRequirement final : public FlagRequirement {
    ParameterList ConvertParametersToList() const override { return {std::to_string(ResetCounter)}; }
    void ReadParameters(const ParameterList& list) override { ResetCounter = ParseInt(list[0]).value(); }

    void Follow() override
    {
        // Replaces the number from the document and has to come before the watch that compares
        // with it. A player who starts the step with 2 resets is done at 3.
        ResetCounter = CurrentModel().ResetCounter.Value();
        Watch(CurrentModel().ResetCounter, [this](int resets) { Flag(resets > ResetCounter); });
    }

    int ResetCounter = 0;
};

/// A VIP is marked as signed before the cards are spent, so the cards are what it watches.
class UnlockVipRequirement final : public FlagRequirement {
    ParameterList ConvertParametersToList() const override { return {std::to_string(unlockedVipsCount)}; }
    void ReadParameters(const ParameterList& list) override { unlockedVipsCount = ParseInt(list[0]).value(); }

    void Follow() override
    {
        // The callback ignores the number of cards and counts the unlocked VIPs anew. With 2
        // needed, a second unlocked VIP passes; with 0 needed, it is done at the first check.
        Watch(CurrentModel().PlatinumCards, [this] {
            Flag(std::ranges::count_if(CurrentModel().UnlockedVips, &VIPData::Unlocked) >= unlockedVipsCount);
        });
    }

    int unlockedVipsCount = 0;
};

/// The player has opened the first case and holds no other. What they could buy with their cash does not count: a
/// player who comes back rich would wait for good, with nothing to say why.
class OpenVanityCaseRequirement final : public TutorialRequirements {
    // Seconds between the requirement being met and the bar filling up.
    static constexpr float BarDelay = 0.5f;

    void Follow() override
    {
        const IModel& model = CurrentModel();
        // Both sources ask the same question, since either may be the last to change. Done is set
        // directly here, without Measure, and RegisterActualValues looks after the bar.
        const auto ask = [this] { Done.Set(PassStep()); };
        binds.Watch(model.WasOpenFirstCase, ask);
        binds.Watch(model.VanityCaseLv1Amount, ask);
    }

    // More than a query: each time it passes, it also destroys the arrows that are up.
    static bool PassStep()
    {
        const IModel& model = CurrentModel();
        // An opened first case with one more still held does not pass; with none held it does.
        if (model.VanityCaseLv1Amount.Value() > 0 || !model.WasOpenFirstCase.Value())
            return false;
        KillPreviousArrow::Please();
        return true;
    }

    void RegisterActualValues(ActualText& stringValue, Property<float>& floatValue) override
    {
        // This callback runs after the call has returned, so the text and the property it refers
        // to have to live as long as the watch and its delay.
        const auto fill = [&] {
            stringValue.Set("1");
            floatValue.Set(1);
            OnDone();
        };
        stringValue.Set("0");
        floatValue.Set(0);
        // Reacts to the first time Done turns true. The bar fills and OnDone is called together
        // after the delay, so the player sees the bar at 0 and then at 1 before the step moves on.
        binds.Watch(FirstTrue(Done), [this, fill] { Invoke(BarDelay, fill); });
    }
};

// States of the screen, which have nothing to show on the bar.

class StateRequirement : public TutorialRequirements {
protected:
    // Recomputes the test when any of the sources changes, and passes them to it in the order
    // given. Done follows the result both ways, so it falls back to false when the state ends.
    // Measure is not called, so the bar gets no values from here.
    template <class Test, class... Sources>
    void DoneWhile(Test test, const Sources&... sources)
    {
        Watch(CombineLatest(test, sources...), [this](bool done) { Done.Set(done); });
    }
};

// Done while the map's upgrade mode is the wanted one; leaving that mode undoes it.
template <EBuildingUpgradeMode wanted>
class UpgradeModeRequirement final : public StateRequirement {
    void Follow() override
    {
        DoneWhile([](EBuildingUpgradeMode mode) { return mode == wanted; }, MapModel::Instance().CurrentUpgradeMode);
    }
};

using ConstructionModeRequirement = UpgradeModeRequirement<EBuildingUpgradeMode::Construction>;
using StaffModeRequirement = UpgradeModeRequirement<EBuildingUpgradeMode::Stuff>;

class NormalModeRequirement final : public StateRequirement {
    // The flag is already the answer, so identity hands it on unchanged.
    void Follow() override { DoneWhile(std::identity(), MapModel::Instance().IsNormalMode); }
};

class BuildModeRequirement final : public StateRequirement {
    void Follow() override
    {
        // A popup over the map suspends the state: build mode counts only while none is active.
        DoneWhile([](bool building, bool popup) { return building && !popup; }, MapModel::Instance().IsInBuildMode,
                  UIManager::Instance().IsActiveAnyPopup);
    }
};

class CanCollectCashRequirement final : public StateRequirement {
    void Follow() override
    {
        // Looks at plot 0 alone, and any amount above zero is enough.
        DoneWhile([](const BigNumberModel& cash) { return cash > 0; },
                  CurrentModel().GetOrCreateBuildingProgressData(0).accumulated);
    }
};

/// The next point on the first plot is affordable.
class CanUpgradeRequirement final : public StateRequirement {
    ParameterList ConvertParametersToList() const override { return {NameOf(upgradeMode)}; }

    void ReadParameters(const ParameterList& list) override
    {
        upgradeMode = ParseEnum<EBuildingUpgradeMode>(list[0]).value();
    }

    void Follow() override
    {
        // Held by reference for as long as the watch runs, so the model has to keep this record in
        // place.
        const MapPlotData& plot = CurrentModel().GetOrCreateMapPlotData(0);
        // The three ints are ignored: their sources are listed so that a new building or level
        // triggers the check, which then reads the plot itself. There has to be one parameter for
        // each source.
        const auto affords = [this, &plot](const BigNumberModel& cash, int, int, int) {
            // The building and the mode are checked first, so a price is asked only for a plot
            // that has both.
            return plot.HasBuilding() && upgradeMode != EBuildingUpgradeMode::None &&
                   cash >= PriceOfNextPoint(plot, upgradeMode);
        };
        DoneWhile(affords, CurrentModel().SoftCurrency, plot.buildingTemplateID, plot.constructionLevel,
                  plot.staffLevel);
    }

    EBuildingUpgradeMode upgradeMode = EBuildingUpgradeMode::None;
};

class AllPopupClosedRequirement final : public StateRequirement {
    void Follow() override
    {
        const UIManager& ui = UIManager::Instance();
        // All three have to be clear at once: no active popup, no box presenter and no transition
        // under way.
        const auto isDone = [](bool popup, const Ref<Component>& box, bool moving) {
            return !popup && !box && !moving;
        };
        // There may be no transition to observe. A constant false takes its place, because
        // CombineLatest gives no result until each source has a value.
        DoneWhile(isDone, ui.IsActiveAnyPopup, ui.OpenBoxScenePresenter,
                  ui.TransitionAnimation().value_or(Observe(never)));
    }

    // Nothing sets it, so it keeps its default. It is a member so that it lasts as long as the
    // watch on it.
    Property<bool> never;
};

class NewVIPPopupClosedRequirement final : public StateRequirement {
    void Follow() override { DoneWhile(std::logical_not<bool>(), UIManager::Instance().NewVipPopupIsVisible); }
};

class WaitRequirement final : public StateRequirement {
    ParameterList ConvertParametersToList() const override { return {fmt::format("{}", WaitTime)}; }
    void ReadParameters(const ParameterList& list) override { WaitTime = ParseFloat(list[0]).value(); }

    // The published time is up to a frame old, which would keep even a wait of nothing waiting.
    void Follow() override
    {
        // Taken once, when the step begins to follow, so the wait counts from there and not from
        // the loading of the document.
        const DateTime startTime = DeviceClock::Now();
        // The later of the two times is used, so the elapsed time cannot be negative. With a start
        // at 10.0 and a published time of 9.9 it is 0, which passes a wait of 0; a wait of 2
        // passes at 12.0.
        DoneWhile([=, this](DateTime now) { return (std::max(now, startTime) - startTime).TotalSeconds() >= WaitTime; },
                  TimeManager::Instance().Now);
    }

    float WaitTime = 0;
};

// Makes the kind at a place in the list, counted from 1, and constructs no other. The number drops
// by one for each kind, and the one that brings it to 0 is made: for 2 the first kind leaves 1 and
// the second leaves 0. A number of 0 or beyond the list gives null.
template <class... Kinds>
std::unique_ptr<TutorialRequirements> MakeNth(int number)
{
    std::unique_ptr<TutorialRequirements> made;
    ((--number == 0 ? made.reset(new Kinds) : void()), ...);
    return made;
}

} // namespace

// In the order of `ERequirementsType`, from 1.
std::unique_ptr<TutorialRequirements> TutorialRequirements::OfKind(ERequirementsType kind)
{
    // The list and the enum have to keep the same order, so a new kind goes into the same place in
    // both. CanUpgrade has the value 9 and is the ninth here. Base is 0 and has no class, and
    // negative values are raised to 0, so they give null as well.
    auto made =
        MakeNth<SoftCurrencyRequirement, ConstructionRequirement, StaffRequirement, ConstructionModeRequirement,
                NormalModeRequirement, StaffModeRequirement, BuildModeRequirement, CanCollectCashRequirement,
                CanUpgradeRequirement, BuildNewBuildingRequirement, PartyTimeModeRequirement, ShootingDayRequirement,
                AllPopupClosedRequirement, RebuildBuildingRequirement, CanResetRequirement, ResetRequirement,
                UnlockVipRequirement, CashUpgradeRequirement, FameUpgradeRequirement, OpenVanityCaseRequirement,
                OpenFameRequirement, MakeoverLevelRequirement, WaitRequirement, NewVIPPopupClosedRequirement,
                FameRequirement>(std::max(0, static_cast<int>(kind)));
    // The type is stamped here because the classes do not know their own enum value. Callers have
    // to expect null.
    if (made)
        made->type = kind;
    return made;
}

} // namespace vantor
