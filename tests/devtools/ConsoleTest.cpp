/*
 * Drives the developer tools the way a tester would: the console and its cheat rows, the log
 * window, the hidden touch area and the parsing of typed values. The ConsoleTest cases build small
 * scenes and feed them touches, log lines or settings, with steps between so that the nodes can
 * react. The CheatsTest cases run rows of a full game by their labels and then look at the game's
 * own state, such as the active perks or the traffic. Rows that set a value keep it for later
 * rows, so the order of the calls matters.
 */
#include "core/time/TimeManager.h"
#include "devtools/Parse.h"
#include "devtools/console/CheatActionComponent.h"
#include "devtools/console/CheatConsoleBehaviour.h"
#include "devtools/overlays/HiddenTouchButton.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/widgets/TextField.h"
#include "map/EMap.h"
#include "map/traffic/Car.h"
#include "map/traffic/TrafficManager.h"
#include "model/perks/PerkConfig.h"
#include "platform/storage/Settings.h"
#include "support/GameTest.h"

namespace vantor {
namespace {

class ConsoleTest : public SceneTest {
protected:
    // The scene belongs to the base class and would outlive input, which is destroyed first.
    // Dropping the scene here keeps its nodes from outliving the input they may use.
    ~ConsoleTest() override { scene.reset(); }

    Node& BuildConsole() { return Build(R"({"children": [{"Camera": {}}, {"use": "Prefabs/Console/Console"}]})"); }

    Input input;
};

TEST_F(ConsoleTest, RowsGatherUnderTheirSections)
{
    Node& root = BuildConsole();
    auto& console = *root.GetInChildren<CheatConsoleBehaviour>();
    // The rows are registered as A, B, A on purpose: a2 must join the section that a1 opened
    // instead of starting a second one at the end.
    console.RegisterAction(
        "a1", [] {}, "A");
    console.RegisterAction(
        "b1", [](int) {}, "B");
    console.RegisterAction(
        "a2", [](float, float) {}, "A");

    std::vector<std::string> names;
    for (const auto& element : root.At("Items").Children())
        names.push_back(element->name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "a1", "a2", "B", "b1"}));
}

TEST_F(ConsoleTest, ThreeFingersOpenItButNeverCloseIt)
{
    const Node& window = BuildConsole().At("ConsoleWindow");
    for (int finger = 0; finger < 3; ++finger) {
        // Comes before the press, so it sees the window with no, one and two fingers down. None is
        // lifted, and the third one opens it.
        EXPECT_FALSE(window.IsActive());
        input.ReportPress(finger, {5, 5});
        input.Dispatch();
        Step();
    }
    EXPECT_TRUE(window.IsActive());
    // The fingers still rest on the screen, and a further frame must not close the window again.
    Step();
    EXPECT_TRUE(window.IsActive());
}

TEST_F(ConsoleTest, OnlyADevelopersClockRunsAhead)
{
    // Set before either scene is built, so the same stored value is there for both and just the
    // component differs. It counts in hours.
    Settings::Apply(Json::Object({{"TimeFWD", 5}}));
    EXPECT_EQ(TimeManager::GetNow(), now);
    Build(R"({"NoCheats": {}})");
    EXPECT_EQ(TimeManager::GetNow(), now);
    Build(R"({"CheatsManager": {}})");
    EXPECT_EQ(TimeManager::GetNow(), now + TimeSpan::FromHours(5));
}

TEST_F(ConsoleTest, TheLogWindowKeepsTheNewestLinesWhileEnabled)
{
    Node& window =
        Build(R"({"OutputLog": {"maxLogMessages": 2, "logColors": [{"type": "Warning", "color": "#ffa00080"}]},
                             "children": [{"name": "Lines", "Text": {}}]})");
    Log::Info("one");
    Log::Warning("two");
    Log::Info("three");
    // Messages sent while the window is inactive are not caught up on, so "four" must be missing
    // below.
    window.SetActive(false);
    Log::Info("four");
    // Newest first. With room for two, "one" has dropped out. The tag takes the colour without its
    // alpha, so #ffa00080 becomes #FFA000.
    EXPECT_EQ(window.At("Lines").Require<Text>().Value(), "three\n<color=#FFA000>two</color>\n");
}

TEST_F(ConsoleTest, AHoldCountsUntilItLeavesTheArea)
{
    auto& area = Build(R"({"HiddenTouchButton": {}})").Require<HiddenTouchButton>();
    area.OnPointerDown({});
    Wait(1);
    EXPECT_FLOAT_EQ(area.TouchedForSeconds, 1);
    area.OnPointerExit({});
    // The count goes back to zero by the next frame, so a step is needed before looking.
    Step();
    EXPECT_EQ(area.TouchedForSeconds, 0);
}

class CheatsTest : public GameTest {
protected:
    CheatsTest() : GameTest(true) { Step(); }

    // Finds the row by its exact label, fills in its fields and calls its action. An empty text
    // leaves the field as it is, so this cannot be used to clear one.
    void Run(const std::string& label, const std::string& input = "", const std::string& second = "")
    {
        Node& row = scene->Root().At(label);
        if (!input.empty())
            row.At("Input").Require<TextField>().text.Set(input);
        if (!second.empty())
            row.At("SecondInput").Require<TextField>().text.Set(second);
        row.Require<CheatActionComponent>().InvokePinnedAction();
    }

    /// The perk that "Add custom perk" makes of the settings so far.
    PerkModel AddPerk()
    {
        Run("Add custom perk");
        // Relies on a new perk being added at the end. It is returned as a copy, so perks added
        // later do not affect it.
        return *PerkConfig::Current()->ActivePerks().back();
    }
};

TEST_F(CheatsTest, ACustomPerkHasTheKindTargetAndAmountsThatItsRowsSet)
{
    Run("Set perk duration (minutes)", "30");
    const PerkModel untargeted = AddPerk();
    EXPECT_EQ(untargeted.PerkType, EPerkType::None);
    EXPECT_EQ(untargeted.ConcerningType, EConcerningType::SpecificBuildings);
    EXPECT_EQ(untargeted.BuildingsConcerned, std::vector{0});
    EXPECT_EQ(untargeted.ExpireTime, now + TimeSpan::FromMinutes(30));

    // Set once for the whole loop below. A perk takes over just the amounts that belong to its
    // kind, and the others stay zero.
    Run("Set income multiplier", "3");
    Run("Set time reduce percent", "0.25");
    Run("Set fame increase percent", "0.5");
    // The kinds are single bits, income 1, time 2 and fame 4, so Fame & Time is 4 + 2 = 6.
    const std::pair<const char*, int> kinds[] = {
        {"Set perk as only Income", 1},          {"Set perk as only Time", 2},     {"Set perk as only Fame", 4},
        {"Set perk as Income & Time", 3},        {"Set perk as Income & Fame", 5}, {"Set perk as Fame & Time", 6},
        {"Set perk as Income & Fame & Time", 7},
    };
    for (const auto& [label, flags] : kinds) {
        Run(label);
        const PerkModel perk = AddPerk();
        EXPECT_EQ(static_cast<int>(perk.PerkType), flags) << label;
        EXPECT_EQ(perk.IncomeValueMultiplier, perk.Has(EPerkType::Income) ? 3 : 0) << label;
        // Exact comparison works here because 0.25 and 0.5 have exact binary forms.
        EXPECT_EQ(perk.ProductionTimeReduce, perk.Has(EPerkType::Time) ? 0.25f : 0) << label;
        EXPECT_EQ(perk.FameValueMultiplier, perk.Has(EPerkType::Fame) ? 0.5f : 0) << label;
    }

    const std::pair<const char*, EConcerningType> targets[] = {
        {"Set for Tier I Buildings", EConcerningType::TierI},
        {"Set for Tier II Buildings", EConcerningType::TierII},
        {"Set for Tier III Buildings", EConcerningType::TierIII},
        {"Set for Tier IV Buildings", EConcerningType::TierIV},
        {"Set for All Buildings", EConcerningType::All},
    };
    for (const auto& [label, target] : targets) {
        Run(label);
        EXPECT_EQ(AddPerk().ConcerningType, target) << label;
    }
    Run("Set for specyfic TemplateID Buildings", "6");
    const PerkModel specific = AddPerk();
    EXPECT_EQ(specific.ConcerningType, EConcerningType::SpecificBuildings);
    EXPECT_EQ(specific.BuildingsConcerned, std::vector{6});
}

TEST_F(CheatsTest, TheVehicleRowsReachTheTraffic)
{
    const TrafficManager& traffic = TrafficManager::Instance();
    const auto cars = [&traffic] { return traffic.GetNode().GetAllInChildren<Car>(); };
    // Equal ends of the range take chance out of it, so the speed and the interval can be compared
    // exactly.
    Run("Change new vehicle speed (min, max)", "2.5", "2.5");
    Run("Change vehicles spawn interval(min, max)", "7", "7");
    EXPECT_EQ(traffic.TimeToSpawnNextCar(), 7);
    Run("Change vehicles limit", "0");
    EXPECT_FALSE(traffic.CanSpawn());

    const std::size_t before = cars().size();
    // The limit is still zero, yet the row adds a car: it does not ask CanSpawn.
    Run("Spawn Vahicle");
    Step();
    // Stops the test on a mismatch, since back() needs a car to return.
    ASSERT_EQ(cars().size(), before + 1);
    EXPECT_EQ(cars().back()->Speed, 2.5f);
}

TEST(ParseTest, FaultyNumbersCountAsZeroAndNamesIgnoreCase)
{
    EXPECT_EQ(Parse::Int("1x2"), 0);
    // Starts at 5 to show that a failed parse overwrites the amount with zero as well as returning
    // false.
    BigNumberModel amount("5");
    EXPECT_FALSE(Parse::BigNumber("lots", amount));
    EXPECT_EQ(amount, BigNumberModel::Zero);
    EXPECT_EQ(Parse::Enum<EMap>("newYORK"), EMap::NewYork);
    // Unlike a faulty number, an unknown name has no value to fall back on and throws.
    EXPECT_THROW(Parse::Enum<EMap>("Atlantis"), std::invalid_argument);
}

} // namespace
} // namespace vantor
