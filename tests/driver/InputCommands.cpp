// What a player does: with the pointer, the keys, the clock and the window.

#include "driver/Driver.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/widgets/ScrollView.h"
#include "model/cloud/Connector.h"

namespace vantor {
namespace {

constexpr int FramesForEachLeg = 6;

/// A node's name, or a place in the world written as @x,y.
Vec2 Target(const std::string& name)
{
    // With @3,-2 the point is (3, -2). A name that starts with @ but does not split into two parts
    // is sought as a node.
    if (const auto sides = Split(name.substr(1), ','); name.starts_with('@') && sides.size() == 2)
        return {ParseFloat(sides[0]).value(), ParseFloat(sides[1]).value()};
    const Node& node = Driver::Require(name);
    if (const std::optional<Vec2> point = Driver::ReachOf(node))
        return *point;
    // Looks up what lies at the node's centre, only to name it in the message.
    const Node* cover = Input::Instance().NodeAt(node.WorldRect().Centre());
    Fail("{} does not take the pointer; {} does", node.Path(), cover ? cover->Path() : "nothing there");
}

// Moves in six equal parts with a frame after each and ends exactly at the target: from 0 to 12
// the stops are 2, 4, 6, 8, 10 and 12. The start is left out, as the press is already there.
void Travel(Driver& driver, Vec2 from, Vec2 to)
{
    for (int frame = 1; frame <= FramesForEachLeg; ++frame)
        driver.MoveTo(Mix(from, to, static_cast<float>(frame) / FramesForEachLeg));
}

const Command tap("tap", [](Driver& driver, Words& words) { driver.Tap(Target(words.Next())); });

const Command hold("hold", [](Driver& driver, Words& words) {
    driver.Press(Target(words.Next()));
    driver.Wait(words.Duration());
    driver.Release();
});

// All targets are resolved before the press, so a node that moves during the swipe is aimed at
// where it stood.
const Command swipe("swipe", [](Driver& driver, Words& words) {
    std::vector<Vec2> way{Target(words.Next())};
    while (!words.IsEmpty())
        way.push_back(Target(words.Next()));
    // A single target becomes a short swipe of 20 world units along x.
    if (way.size() == 1)
        way.push_back(way[0] + Vec2{20, 0});
    driver.Press(way[0]);
    for (std::size_t leg = 1; leg < way.size(); ++leg)
        Travel(driver, way[leg - 1], way[leg]);
    driver.Release();
});

const Command drag("drag", [](Driver& driver, Words& words) {
    const Vec2 from = Target(words.Next());
    // Braces evaluate from left to right, so x is read before y; as arguments in parentheses the
    // two words could be swapped.
    const Vec2 by{ParseFloat(words.Next()).value(), ParseFloat(words.Next()).value()};
    driver.Press(from);
    Travel(driver, from, from + by);
    driver.Release();
});

const Command scroll("scroll", [](Driver& driver, Words& words) {
    const Node& node = Driver::Require(words.Next());
    Ref(node.GetInParents<ScrollView>())->ScrollTo(node);
    driver.Step();
});

const Command use("use", [](Driver& driver, Words& words) {
    const std::string device = words.Next();
    if (device != "mouse" && device != "touch")
        Fail("use the mouse or touch");
    driver.pointer = device == "mouse" ? Input::Mouse : 0;
});

const Command key("key", [](Driver& driver, Words& words) {
    const std::string name = words.Next();
    const std::optional<EKey> pressed = ParseEnum<EKey>(name);
    if (!pressed)
        Fail("there is no key \"{}\"", name);
    Input::Instance().ReportKey(*pressed);
    driver.Step(2);
});

const Command type("type", [](Driver& driver, Words& words) {
    // Takes the rest of the line with its inner blanks, so text of several words needs no quotes.
    Input::Instance().ReportText(words.Text());
    driver.Step();
});

const Command wait("wait", [](Driver& driver, Words& words) {
    const TimeSpan span = words.Duration();
    // Long waits use coarser frames: an hour takes 36000 of them instead of 216000, while 30s
    // still plays 1800 fine ones.
    driver.Wait(span, span > TimeSpan::FromSeconds(30) ? 0.1f : Driver::FrameTime);
});

// The time passes in one leap between pause and resume, with no frames played, unlike in wait.
const Command away("away", [](Driver& driver, Words& words) {
    Scene::Current().Pause();
    driver.now = driver.now + words.Duration();
    Scene::Current().Resume();
    driver.Step();
});

// Plays no frame and may come before the game starts, to set the time at which it begins.
const Command clock("clock", [](Driver& driver, Words& words) { driver.now = driver.now + words.Duration(); });

const Command restart("restart", [](Driver& driver, Words& words) {
    driver.Restart(words.IsEmpty() ? TimeSpan() : words.Duration());
});

const Command launch("launch", [](Driver& driver, Words& words) {
    const std::string scene = words.Next();
    if (scene != "editor" && scene != "game")
        Fail("\"{}\" is neither editor nor game", scene);
    // The game is already running here, as launch is not among the commands that may precede the
    // start, so it is restarted with the chosen scene.
    driver.game.ChooseScene(scene == "editor");
    driver.Restart({});
});

const Command typeIdentity("type-identity", [](Driver& driver, Words&) {
    Input::Instance().ReportText(Connector::CurrentID());
    driver.Step();
});

const Command reload("reload", [](Driver& driver, Words&) {
    Scene::Current().Reload();
    driver.Step(2);
});

} // namespace
} // namespace vantor
