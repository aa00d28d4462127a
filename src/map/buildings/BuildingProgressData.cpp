/*
 * Works out one plot's cash from the time since a stored check point instead of adding it up frame
 * by frame. A refresh derives the shown values from that time and the banked cash, and leaves both
 * as they are. Snapshot banks the finished cycles and moves the check point on, and collecting
 * takes a snapshot before it empties the bank. The plot's staff decides between endless cycles and
 * a single one that is held.
 */
#include "map/buildings/BuildingProgressData.h"

#include "core/definition/IConfig.h"
#include "core/time/TimeManager.h"
#include "map/plots/PlotRules.h"
#include "model/ModelManager.h"

#include <cmath>

namespace vantor {
namespace {

/// Cut to whole milliseconds, in single precision.
TimeSpan CarriedOver(float rest)
{
    // A rest of 75.5 becomes 1 minute, 15 seconds and 500 milliseconds.
    const float minutes = std::floor(rest / 60);
    rest -= 60 * minutes;
    const float seconds = std::floor(rest);
    const float milliseconds = std::floor((rest - seconds) * 1000);
    return TimeSpan::FromMinutes(minutes) + TimeSpan::FromSeconds(seconds + milliseconds / 1000.0);
}

BigNumberModel IncomeOfOneCycle(const MapPlotData& plot, bool away)
{
    IModel& model = CurrentModel();
    const int templateID = plot.buildingTemplateID.Value();
    return CurrentConfig().GetBuildingIncome(templateID, LevelOfBuilding(templateID), plot.constructionLevel.Value(),
                                             model.Clients.Value(), model.InvitedFriendsCount.Value(),
                                             model.ResetCounter.Value() == 0, away);
}

} // namespace

BuildingProgressData::BuildingProgressData(int plotID) : plotID(plotID), lastCheckTime(TimeManager::GetNow()) {}

void BuildingProgressData::InitForObserve()
{
    accumulated.Set({});
    surplus01.Set(0);
}

void BuildingProgressData::Revitalize()
{
    lastCheckTime.SetAndForceNotify(lastCheckTime.Value());
    capacityOnLastCheck.SetAndForceNotify(capacityOnLastCheck.Value());
}

void BuildingProgressData::Zero()
{
    lastCheckTime.Set(TimeManager::Instance().Now.Value());
    capacityOnLastCheck.Set({});
    lastAcumulatedCash = {};
    InitForObserve();
}

void BuildingProgressData::SkipHours(int hours)
{
    // Moving the check point back makes the next refresh see that many more hours.
    lastCheckTime.Set(lastCheckTime.Value() - TimeSpan::FromHours(hours));
}

void BuildingProgressData::UpdateProgress(DateTime now)
{
    if (IsWaitingForCollect()) {
        accumulated.Set(capacityOnLastCheck.Value());
        surplus01.Set(1);
        return;
    }
    const bool automatic = IsAutomatic();
    // Zero means that no finished cycle is cached, so the income is asked for on each refresh
    // until one is. After that only the bar is refreshed, until a snapshot or a reset clears the
    // cache.
    if (!automatic && lastAcumulatedCash.actualValue != 0) {
        UpdateSurplus(now);
        accumulated.Set(lastAcumulatedCash);
        return;
    }
    const Yield yield = CountCapacityInTime(now - lastCheckTime.Value(), false);
    const BigNumberModel held = yield.cash + capacityOnLastCheck.Value();
    if (!automatic)
        lastAcumulatedCash = held;
    accumulated.Set(held);
    surplus01.Set(yield.cycles.surplus);
}

void BuildingProgressData::UpdateSurplus(DateTime now)
{
    surplus01.Set(IsWaitingForCollect() ? 1 : CountSulprusInTime(now - lastCheckTime.Value()).surplus);
}

void BuildingProgressData::Snapshot(DateTime dt, float multipler, bool away)
{
    lastAcumulatedCash = {};
    if (!CurrentModel().GetOrCreateMapPlotData(plotID).HasBuilding())
        return;
    if (IsWaitingForCollect()) {
        // The clock moves on without banking, so the time spent waiting earns nothing later.
        lastCheckTime.Set(dt);
        return;
    }
    const Yield yield = CountCapacityInTime(dt - lastCheckTime.Value(), away);
    capacityOnLastCheck += yield.cash * multipler;
    // If 37 seconds have passed with cycles of 10, the rest is 7 and the check point lands 7
    // seconds before `dt`, so the begun cycle is not lost.
    lastCheckTime.Set(dt - CarriedOver(yield.cycles.restInSeconds));
}

void BuildingProgressData::CollectFromBuilding(DateTime dt)
{
    Snapshot(dt, 1, false);
    capacityOnLastCheck.Set({});
    // A staffed building keeps the begun cycle that Snapshot carried over, while an unstaffed one
    // starts a new cycle at `dt`.
    if (!IsAutomatic())
        lastCheckTime.Set(dt);
}

void BuildingProgressData::ResetProgress()
{
    lastCheckTime.Set(TimeManager::GetNow());
    lastAcumulatedCash = {};
    capacityOnLastCheck.Set({});
}

bool BuildingProgressData::IsAutomatic() const
{
    return CurrentModel().GetOrCreateMapPlotData(plotID).IsAutomated();
}

bool BuildingProgressData::IsWaitingForCollect() const
{
    return capacityOnLastCheck.Value() != 0 && !IsAutomatic();
}

BuildingProgressData::Cycles BuildingProgressData::CountSulprusInTime(TimeSpan ts) const
{
    const MapPlotData& plot = CurrentModel().GetOrCreateMapPlotData(plotID);
    const float length =
        CurrentConfig().GetBuildingProductionTime(plot.buildingTemplateID.Value(), plot.staffLevel.Value());
    const auto seconds = static_cast<float>(ts.TotalSeconds());

    // Enough perks can shorten a cycle to nothing, so the count saturates and nothing is left over.
    Cycles cycles{SaturatingCast<int>(std::floor(seconds / length)), length > 0 ? std::fmod(seconds, length) : 0};
    // After 37 seconds with cycles of 10, an unstaffed building has 1 round and a full bar, while
    // a staffed one has 3 rounds and a bar at 0.7.
    const bool holdsItsCycle = cycles.fullRounds > 0 && !IsAutomatic();
    if (holdsItsCycle)
        cycles.fullRounds = 1;
    // This test also keeps a length of 0 away from the division below.
    if (length < TIME_WHEN_HIDE_LOADING_BAR)
        cycles.surplus = NoProgress;
    else
        cycles.surplus = holdsItsCycle ? 1 : cycles.restInSeconds / length;
    return cycles;
}

BuildingProgressData::Yield BuildingProgressData::CountCapacityInTime(TimeSpan ts, bool away) const
{
    const Cycles cycles = CountSulprusInTime(ts);
    const BigNumberModel income = IncomeOfOneCycle(CurrentModel().GetOrCreateMapPlotData(plotID), away);
    return {income * static_cast<double>(cycles.fullRounds), cycles};
}

} // namespace vantor
