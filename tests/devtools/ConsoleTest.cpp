#include "core/time/TimeManager.h"
#include "devtools/Parse.h"
#include "devtools/console/CheatConsoleBehaviour.h"
#include "devtools/overlays/HiddenTouchButton.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "map/EMap.h"
#include "platform/storage/Settings.h"
#include "support/SceneTest.h"

namespace vantor {
namespace {

class ConsoleTest : public SceneTest {
protected:
    ~ConsoleTest() override { scene.reset(); }

    Node& BuildConsole() { return Build(R"({"children": [{"Camera": {}}, {"use": "Prefabs/Console/Console"}]})"); }

    Input input;
};

TEST_F(ConsoleTest, RowsGatherUnderTheirSections)
{
    Node& root = BuildConsole();
    auto& console = *root.GetInChildren<CheatConsoleBehaviour>();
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
        EXPECT_FALSE(window.IsActive());
        input.ReportPress(finger, {5, 5});
        input.Dispatch();
        Step();
    }
    EXPECT_TRUE(window.IsActive());
    Step();
    EXPECT_TRUE(window.IsActive());
}

TEST_F(ConsoleTest, OnlyADevelopersClockRunsAhead)
{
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
    window.SetActive(false);
    Log::Info("four");
    EXPECT_EQ(window.At("Lines").Require<Text>().Value(), "three\n<color=#FFA000>two</color>\n");
}

TEST_F(ConsoleTest, AHoldCountsUntilItLeavesTheArea)
{
    auto& area = Build(R"({"HiddenTouchButton": {}})").Require<HiddenTouchButton>();
    area.OnPointerDown({});
    Wait(1);
    EXPECT_FLOAT_EQ(area.TouchedForSeconds, 1);
    area.OnPointerExit({});
    Step();
    EXPECT_EQ(area.TouchedForSeconds, 0);
}

TEST(ParseTest, FaultyNumbersCountAsZeroAndNamesIgnoreCase)
{
    EXPECT_EQ(Parse::Int("1x2"), 0);
    BigNumberModel amount("5");
    EXPECT_FALSE(Parse::BigNumber("lots", amount));
    EXPECT_EQ(amount, BigNumberModel::Zero);
    EXPECT_EQ(Parse::Enum<EMap>("newYORK"), EMap::NewYork);
    EXPECT_THROW(Parse::Enum<EMap>("Atlantis"), std::invalid_argument);
}

} // namespace
} // namespace vantor
