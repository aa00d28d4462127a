/*
 * Checks the tutorial in the shipped scene: the requirements that end a step, the loading and
 * writing of its document, and what the player sees as steps run. Some tests hang a single
 * requirement on a node and change the model until it is done; others load a short document and
 * start at one of its steps. Saving and loading need frames to finish, so some must pass before
 * the next action relies on them.
 */
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/serial/Resources.h"
#include "engine/text/Text.h"
#include "events/shooting/ShootingDayManager.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "model/cloud/Connector.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/document/TutorialLoader.h"
#include "tutorial/highlights/TutorialComponent.h"
#include "tutorial/requirements/TutorialRequirements.h"
#include "tutorial/steps/ITutorialStep.h"
#include "tutorial/story/StorySpawner.h"
#include "ui/UIManager.h"

#include <set>

namespace vantor {
namespace {

using enum ERequirementsType;

// Read afresh from the resource, so it is a measure that no loader or test has changed.
TutorialRaw Shipped()
{
    return FromJson<TutorialRaw>(Resources::ReadJson("Tutorials/TemplateTutorial7.json"));
}

class TutorialTest : public GameTest {
protected:
    // Runs before the base destructor drops the scene, so that the map can still be reached and
    // put back.
    ~TutorialTest() override { MapModel::Instance().BackToNormalMode(); }

    static TutorialManager& Manager() { return TutorialManager::Instance(); }
    static TutorialLoader& Loader() { return Manager().GetNode().Require<TutorialLoader>(); }
    static const std::string& CurrentStep() { return CurrentModel().ActualTutorialStep; }

    /// Stores a document in the cloud, and has the loader read it.
    void LoadSteps(const std::string& steps)
    {
        Step(5);
        Connector::I()->DB().SaveItem("Tutorials", Json::Parse(R"({"ID": "Test", "Steps": )" + steps + "}"), {}, {});
        // These frames let the save end before the loader asks for the document; those after the
        // load let it end before the test looks.
        Step(5);
        Loader().Load("Test");
        Step(5);
    }

    /// Lets the tutorial start, and waits until the step is active.
    void StartAt(const std::string& step)
    {
        // The step is set before the flag that lets the tutorial start, so that it begins here.
        // The wait of 2.5 seconds, 160 frames, starts once the curtain is gone.
        CurrentModel().ActualTutorialStep = step;
        CurrentModel().IsPlayerAfterBasicCustomization.Set(true);
        while (UIManager::Instance().CourtainIsShow.Value())
            Step();
        Wait(2.5f);
    }

    TutorialRequirements& Require(ERequirementsType type, std::vector<std::string> parameters = {})
    {
        // No step activates this requirement, so it is subscribed by hand; without that it would
        // not hear of the changes a test makes.
        auto* requirement = TutorialLoader::AddTutorialReqTo(scene->Root().AddChild("Holder"), {type, parameters});
        requirement->SubscribeRequirements();
        return *requirement;
    }

    bool Shows(std::string_view name)
    {
        // An absent node counts as hidden, and so does one below an inactive parent.
        const Node* node = scene->Root().Find(name);
        return node && node->IsActiveInHierarchy();
    }
};

TEST_F(TutorialTest, EachRequirementTurnsTrueOnItsOwnCause)
{
    struct Case {
        ERequirementsType type;
        std::vector<std::string> parameters;
        std::function<void()> cause;
    };
    IModel& model = CurrentModel();
    MapModel& map = MapModel::Instance();
    MapPlotData& plot = model.GetOrCreateMapPlotData(0);
    // Moves the summary along with the plot's points, by 1 each time however many points are set.
    const auto makeover = [&](int points) {
        plot.constructionLevel.Set(points);
        model.SummaryConstructionLvl += 1;
    };
    // The rows share one player and one map, so their order matters: each must find its goal still
    // unmet. 24 points meet ConstructionLvl 24 but not MakeoverLevel 2, which comes with the 25th,
    // and NormalMode follows the rows that leave that mode.
    const Case cases[] = {
        {CanUpgrade,
         {"Stuff"},
         [&] {
             model.SoftCurrency.Set({20, 0});
         }},
        {SoftCurrency,
         {"2 K"},
         [&] {
             model.SoftCurrency.Set({2000, 0});
         }},
        {Fame,
         {"14"},
         [&] {
             model.Clients.Set({14, 0});
         }},
        {CanReset,
         {},
         [&] {
             model.Clients.Set({15, 0});
         }},
        {ConstructionLvl, {"24", "1"}, [&] { makeover(24); }},
        {MakeoverLevel, {"2", "1"}, [&] { makeover(25); }},
        {StaffLvl, {"3", "1"}, [&] { plot.staffLevel.Set(3), model.SummaryStuffLvl += 3; }},
        {BuildingNumber, {"2"}, [&] { model.GetOrCreateMapPlotData(1).buildingTemplateID.Set(2), makeover(26); }},
        {ConstructionMode, {}, [&] { map.ChangeUpgradeMode(EBuildingUpgradeMode::Construction); }},
        {StaffMode, {}, [&] { map.ChangeUpgradeMode(EBuildingUpgradeMode::Stuff); }},
        {NormalMode, {}, [&] { map.BackToNormalMode(); }},
        {BuildMode, {}, [&] { map.ChangeToBuildMode(); }},
        {PartyTime, {}, [&] { map.IsPartyTime.Set(true); }},
        {ShootingDay, {}, [&] { ShootingDayManager::Instance().PointerClick.Set(true); }},
        {RebuildBuilding, {}, [&] { model.RebuildedBuilding.Set(true); }},
        {CashUpgrade, {}, [&] { model.WasBoughtCashUpgrade.Set(true); }},
        {FameUpgrade, {}, [&] { model.WasBoughtFameUpgrade.Set(true); }},
        {OpenFame, {}, [&] { model.WasFameOpened.Set(true); }},
        {Reset, {"5"}, [&] { model.ResetCounter += 1; }},
        {ERequirementsType::Wait, {"0.5"}, [&] { Wait(0.6f); }},
    };
    for (const Case& test : cases) {
        const TutorialRequirements& requirement = Require(test.type, test.parameters);
        // Without this, a requirement that starts out true would pass whatever its cause.
        EXPECT_FALSE(requirement.Done.Value()) << NameOf(test.type);
        test.cause();
        EXPECT_TRUE(requirement.Done.Value()) << NameOf(test.type);
    }
}

TEST_F(TutorialTest, TheBarIsFedUpToTheChangeThatCompletesIt)
{
    TutorialRequirements& cash = Require(SoftCurrency, {"40"});
    TutorialRequirements::ActualText text;
    Property<float> fill;
    cash.RegisterActualValues(text, fill);
    // A new player holds 10 in cash, a quarter of the 40 required.
    EXPECT_FLOAT_EQ(fill.Value(), 0.25f);
    CurrentModel().SoftCurrency.Set({40, 0});
    // Done follows the cash back down, but the text stays at the 40 that completed it.
    CurrentModel().SoftCurrency.Set({39, 0});
    EXPECT_EQ(text.Value(), "40");
    EXPECT_FALSE(cash.Done.Value());

    Require(BuildingNumber, {"0"}).RegisterActualValues(text, fill);
    // A target of 0 counts as reached and fills the bar.
    EXPECT_EQ(fill.Value(), 1);
}

// However rich the player, the step ends when no first case is left to open.
TEST_F(TutorialTest, TheCaseCountsOnceNoOtherIsHeldWhateverTheCash)
{
    IModel& model = CurrentModel();
    model.SoftCurrency.Set({9, 6});
    const TutorialRequirements& opened = Require(OpenCase);
    model.WasOpenFirstCase.Set(true);
    // The flag alone is not enough while the new player still holds a case.
    EXPECT_FALSE(opened.Done.Value());
    model.VanityCaseLv1Amount.Set(0);
    EXPECT_TRUE(opened.Done.Value());
    model.VanityCaseLv1Amount.Set(1);
    EXPECT_FALSE(opened.Done.Value());
}

TEST_F(TutorialTest, FaultyParametersAreLoggedAndChangeNothing)
{
    // One bad parameter discards the whole list: the readable 3 is replaced by 0 too.
    const std::vector<std::string> zeros{"0", "0"};
    EXPECT_EQ(Require(StaffLvl, {"3"}).ConvertParametersToList(), zeros);
    EXPECT_TRUE(TakeError("Not complete parameters list for requrirement."));
    EXPECT_EQ(Require(StaffLvl, {"3", "many"}).ConvertParametersToList(), zeros);
    EXPECT_TRUE(TakeError("Unreadable parameters"));
}

TEST_F(TutorialTest, TheShippedStepsAreOneChainThatRevealsEveryHiddenControl)
{
    const std::vector<TutorialStepData> steps = Shipped().Steps;
    std::set<std::string> revealed;
    // The last step is left out, as it has no successor to compare with; what it would reveal is
    // not counted either.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        EXPECT_EQ(steps[i].NextStepName, steps[i + 1].StepName);
        revealed.insert(steps[i].ComponentsToShow.begin(), steps[i].ComponentsToShow.end());
    }
    std::set<std::string> hidden;
    for (const TutorialComponent* tag : scene->Root().GetAllInChildren<TutorialComponent>())
        if (tag->HideObject)
            hidden.insert(tag->ID);
    // Equal sets work both ways: no hidden control is left unrevealed, and no counted step reveals
    // one that was not hidden.
    EXPECT_EQ(hidden, revealed);
}

TEST_F(TutorialTest, TheAuthoringOperationWritesBackWhatWasLoaded)
{
    Loader().TutorialID = "Copy";
    Loader().Create();
    Step(5);
    std::optional<TutorialRaw> copy;
    // The answer arrives during the frames that follow and writes to copy, which must still exist
    // then.
    Connector::I()->DB().Load<TutorialRaw>("Copy", [&](const std::optional<TutorialRaw>& found) { copy = found; }, {});
    Step(5);
    ASSERT_TRUE(copy);
    // Comparing the JSON text covers every field that is written.
    EXPECT_EQ(ToJson(copy->Steps).Dump(), ToJson(Shipped().Steps).Dump());
}

TEST_F(TutorialTest, AMissingOrMalformedDocumentLeavesTheScenesSteps)
{
    LoadSteps(R"([{"StepName": "A", "Type": "Popup"}])");
    // Taken at once, so that the same words after the second load prove a second error.
    EXPECT_TRUE(TakeError("Load tutorial failed: "));
    Loader().Load("Nowhere");
    Step(5);
    EXPECT_TRUE(TakeError("Load tutorial failed: "));
    EXPECT_EQ(Loader().StandingSteps().size(), Shipped().Steps.size());
}

TEST_F(TutorialTest, ResumingRevealsWhatCameBeforeAndTheCheatsMoveOn)
{
    StartAt("Step9");
    EXPECT_TRUE(Shows("StaffButton") && Shows("MakeoverButton") && Shows("TutorialPopup"));
    EXPECT_FALSE(Shows("CasesButton"));
    Manager().SkipActualTutorialStep();
    Wait(2);
    EXPECT_EQ(CurrentStep(), "Step10");
    EXPECT_TRUE(UIManager::Instance().DialogueVisible.Value());

    Manager().FinishTutorial();
    Wait(2);
    EXPECT_EQ(CurrentStep(), "Finish");
    EXPECT_TRUE(CurrentModel().IsAfterTutorial.Value() && Shows("FriendsButton"));
    EXPECT_FALSE(UIManager::Instance().DialogueVisible.Value());
}

TEST_F(TutorialTest, AGatedFingerPlaysOnceAndTheFirstOfTwoNamesakesCounts)
{
    LoadSteps(R"([{"StepName": "A", "Type": 9, "IsFinger": true, "ReqToDone": {"Type": "PartyTime"},
                   "ReqToAnyAnim": {"Type": "SoftCurrency", "Parameters": ["10"]},
                   "ReqToAnimList": [{"Type": "NormalMode", "ComponentIDToAnimation": "Plot0_swipe"}]},
                  {"StepName": "A", "Type": "Story", "NextStepName": "B"}, {"StepName": "B", "Type": "Story"}])");
    // The new player's 10 in cash already meets the finger's gate, so it shows from the start.
    // PartyTime stays unmet, which keeps the step from ending, and the second A is passed over.
    StartAt("A");
    EXPECT_EQ(CurrentStep(), "A");
    EXPECT_TRUE(Shows("TutorialFinger"));
    CurrentModel().SoftCurrency.Set({9, 0});
    // The gate closes and opens again, but the finger is not played a second time.
    CurrentModel().SoftCurrency.Set({10, 0});
    Step();
    EXPECT_FALSE(Shows("TutorialFinger"));
}

// The player's lines are written once for each gender; a guest who is a VIP is drawn as one for the whole dialog.
TEST_F(TutorialTest, AStoryFormsThePlayersKeysAfreshEachTimeItIsTold)
{
    LoadSteps(R"([{"StepName": "S", "Type": "Story", "Dialogs": [
                     {"WhoSay": "Mentor", "DialogText": "LINE_1"}, {"WhoSay": "Vip", "DialogText": "LINE_2"},
                     {"WhoSay": "Me", "DialogText": "LINE_3"}]}])");
    CurrentModel().IsPlayerFemale.Set(true);
    const auto said = [this](std::string_view who) {
        return scene->Root().Find(who)->Find("Line")->Get<Text>()->Value();
    };
    // The second telling starts from the same loaded step. Had the first changed the stored key,
    // LINE_3 would now end in _FEMALE_FEMALE.
    for (int telling = 0; telling < 2; ++telling) {
        if (telling == 0) {
            StartAt("S");
        } else {
            Manager().RunTutorialStep("S");
            Wait(2.5f);
        }
        EXPECT_EQ(said("Guest"), "LINE_1");
        EXPECT_EQ(scene->Root().Find("Guest")->Find("Figure")->Get<Image>()->sprite, Sprite::Find("people/story/vip"));
        for (const auto& [who, line] : {std::pair("Guest", "LINE_2"), std::pair("Hero", "LINE_3_FEMALE")}) {
            Manager().StorySpawner->TapToContinueClicked();
            Wait(1);
            EXPECT_EQ(said(who), line);
        }
        Wait(2);
        ASSERT_TRUE(Shows("StoryOk"));
        Manager().StorySpawner->ButtonClick();
        Wait(1);
        EXPECT_FALSE(UIManager::Instance().DialogueVisible.Value());
    }
}

// One that was up comes back as an arrow; one asked for while the node was away comes as it was asked.
TEST_F(TutorialTest, AHighlightComesBackWithItsNodeUnlessItWasStopped)
{
    TutorialComponent& tag = *Manager().FindComponent("Plot0_swipe");
    // Acts while the node is inactive, then gives the returned node one frame to show its
    // highlight.
    const auto blink = [&](auto meanwhile) {
        tag.GetNode().SetActive(false);
        meanwhile();
        tag.GetNode().SetActive(true);
        Step();
    };
    // Started afresh, the highlight has reached its circle after 2 seconds; when the node returns
    // it shows the arrow instead.
    tag.AnimateObject(true);
    Wait(2);
    EXPECT_TRUE(Shows("TutorialCircle"));
    blink([] {});
    EXPECT_TRUE(Shows("TutorialArrow") && !Shows("TutorialCircle"));
    blink([&] { tag.AnimateObject(false); });
    EXPECT_FALSE(Shows("TutorialArrow"));
    blink([&] { tag.AnimateFinger(true); });
    EXPECT_TRUE(Shows("TutorialFinger") && !Shows("TutorialArrow"));
}

} // namespace
} // namespace vantor
