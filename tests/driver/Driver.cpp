/*
 * Plays scripts against the game off screen. RunScript goes through the lines, and RunLine looks
 * up the command, starts the game if the command needs it running, and hands it the remaining
 * words. Commands find nodes by name among those the camera shows, ask ReachOf where to touch
 * them, and let time pass through Step, which waits for background work, moves the clock by a
 * fixed amount and plays one frame. Meanwhile the hooks set in the constructor collect messages,
 * errors, sounds, links and service calls for later checks.
 */
#include "driver/Driver.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Worker.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "platform/device/Device.h"
#include "platform/device/UrlOpener.h"
#include "platform/http/Http.h"
#include "platform/services/LocalService.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace vantor {
namespace {

constexpr int FramesToStart = 10;

// Commands register from global objects in several source files, whose order of construction is
// not defined. A static inside the function exists as soon as the first of them asks for it.
std::map<std::string, void (*)(Driver&, Words&)>& Commands()
{
    static std::map<std::string, void (*)(Driver&, Words&)> commands;
    return commands;
}

/// Whether the node has the path's last name, and ancestors with the others in their order.
bool Matches(const Node* node, const std::vector<std::string>& path)
{
    if (node->name != path.back())
        return false;
    // Climbs from the node and moves on to the next wanted name only on a match, so ancestors in
    // between may be left out: Shop/Buy fits a Buy at Shop/Row/Buy.
    auto wanted = path.rbegin();
    for (; node && wanted != path.rend(); node = node->Parent())
        wanted += node->name == *wanted;
    return wanted == path.rend();
}

// Leaves out nodes that are fully transparent, or whose transform is squashed to nothing, such as
// a scale of 0.
std::vector<Node*> VisibleNodes()
{
    std::vector<SeenNode> seen;
    Camera::Instance().Look(seen);
    std::vector<Node*> nodes;
    for (const SeenNode& entry : seen)
        if (entry.opacity > 0 && entry.node->ToWorld().Determinant() != 0)
            nodes.push_back(entry.node);
    return nodes;
}

// Without a # the last match wins; with one, the number counts matches from 0 and the rest of the
// name is sought inside the chosen node. In Row#1/Buy, hash is 3 and end is 5, so the second Row
// is searched for Buy. After "text:" a # or / is ordinary text.
Node* FindWithin(const Node* scope, std::string_view name, const std::vector<Node*>& visible)
{
    const std::size_t hash = name.starts_with("text:") ? name.npos : name.find('#');
    const std::size_t end = std::min(name.find('/', hash), name.size());
    const std::vector<std::string> path = Split(name.substr(0, hash), '/');
    std::vector<Node*> found;
    for (Node* node : visible) {
        const Text* text = name.starts_with("text:") ? node->Get<Text>() : nullptr;
        if ((text ? PlainText(text->Value()) == name.substr(5) : Matches(node, path)) &&
            (!scope || node->IsWithin(*scope)))
            found.push_back(node);
    }
    if (hash == name.npos)
        return found.empty() ? nullptr : found.back();
    // A number that cannot be read becomes -1 and, like one past the last match, finds nothing.
    const int index = ParseInt(name.substr(hash + 1, end - hash - 1)).value_or(-1);
    Node* chosen = index >= 0 && index < std::ssize(found) ? found[index] : nullptr;
    return chosen && end < name.size() ? FindWithin(chosen, name.substr(end + 1), visible) : chosen;
}

} // namespace

bool Words::IsEmpty() const
{
    return Trim(rest).empty();
}

std::string Words::Next()
{
    if (IsEmpty())
        Fail("the line ends too soon");
    std::string word;
    rest = Trim(rest);
    // Quotes switch the meaning of blanks and are dropped themselves, even in the middle of a
    // word: from "a b"c d this takes a bc and leaves d. A pair of quotes with nothing inside is an
    // empty word.
    for (bool quoted = false; !rest.empty() && (quoted || rest[0] != ' '); rest.remove_prefix(1)) {
        quoted ^= rest[0] == '"';
        word.append(rest[0] != '"', rest[0]);
    }
    return word;
}

bool Words::Skip(std::string_view word)
{
    // Reads ahead on a copy, so a different word stays in place for the next command part.
    const bool found = !IsEmpty() && Words(rest).Next() == word;
    if (found)
        Next();
    return found;
}

std::string Words::Rest()
{
    // Empties the line, so RunLine finds nothing left over.
    return std::string(Trim(std::exchange(rest, {})));
}

std::string Words::Text()
{
    const std::string text = Rest();
    // Only one outer pair goes; quotes further inside stay. The size check keeps a lone quote from
    // counting as both ends.
    return text.size() > 1 && text.starts_with('"') && text.ends_with('"') ? text.substr(1, text.size() - 2) : text;
}

TimeSpan Words::Duration()
{
    static const std::map<char, double> units{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string word = Next();
    // The last character is the unit and the rest the count, so -1h is -3600 seconds. A bare 5
    // fails, since its only digit is taken for the unit.
    const std::optional<double> count = ParseDouble(word.substr(0, word.size() - 1));
    if (!count || !units.contains(word.back()))
        Fail("\"{}\" is not a duration such as 2.5s, 5m, 1h or 3d", word);
    return TimeSpan::FromSeconds(*count * units.at(word.back()));
}

Command::Command(std::string name, void (*run)(Driver&, Words&))
{
    // A name registered twice keeps its first command, as emplace does not replace.
    Commands().emplace(std::move(name), run);
}

Driver::Driver(const LaunchOptions& options, DateTime start) : game(options, Game::EDisplay::OffScreen), now(start)
{
    // Time now stands still unless now is changed. The hooks hold this, so a driver must stay
    // where it was built.
    DeviceClock::Replace([this] { return now; });
    UrlOpener::Replace([this](const std::string& url) { links.push_back(url); });
    // The subscriptions are the last member and therefore end first, before the game and the lists
    // they write to.
    subscriptions.Watch(AudioSource::Started, [this](const AudioClip& clip) { sounds.push_back(clip.Name()); });
    subscriptions.Watch(LocalService::Called,
                        [this](std::string_view service, std::string_view call, const Json& details) {
                            calls.push_back({std::string(service), std::string(call), details});
                        });
    subscriptions.Watch(Log::OnMessage(), [this](ELogLevel level, std::string_view message) {
        messages.emplace_back(message);
        // A missing text counts as an error whatever its level.
        if (level == ELogLevel::Error || message.starts_with("Missing text"))
            errors.emplace_back(message);
    });
}

Driver::~Driver()
{
    // The game stops while its clock and link hooks still work; they are removed afterwards
    // because they refer to this driver.
    game.Stop();
    DeviceClock::Replace(nullptr);
    UrlOpener::Replace(nullptr);
}

// Scripts quote the English texts, but can be played in any language to see whether its texts fit.
static bool IsForEnglishOnly(std::string_view line)
{
    return (line.starts_with("expect text ") || line.starts_with("expect no text ")) && Device::Language() != "en";
}

void Driver::RunScript(const std::string& file, const std::string& script)
{
    // A script may run another one, so the outer folder is kept and put back at the end.
    const std::string outerFolder = std::exchange(scriptFolder, std::filesystem::absolute(file).parent_path());
    int number = 0;
    for (const std::string& line : Split(script, '\n')) {
        ++number;
        try {
            if (!Trim(line).empty() && !Trim(line).starts_with('#') && !IsForEnglishOnly(Trim(line)))
                RunLine(line);
        } catch (const std::exception& error) {
            // Each nested script adds its own file and line in front, so the message shows the
            // whole way to the failure. Blank lines and comments count too.
            Fail("{}:{}: {}\n  {}", file, number, Trim(line), error.what());
        }
    }
    scriptFolder = outerFolder;
}

void Driver::RunLine(std::string_view line)
{
    Words words(line);
    std::string name = words.Next();
    // Checks and measurements are registered under two words, such as "expect text".
    if (name == "expect" || name == "measure")
        name += " " + words.Next();
    if (!Commands().contains(name))
        Fail("there is no command \"{}\"", name);

    // These may come before the game starts, to arrange what it finds.
    constexpr std::string_view arranging[] = {"settings", "define", "service", "include", "clock", "file", "use"};
    if (!std::ranges::count(arranging, name))
        Start();
    Commands().at(name)(*this, words);
    // Spots surplus words only after the command has run, since the command alone decides how many
    // it takes.
    if (!words.IsEmpty())
        Fail("\"{}\" is left over", words.Rest());
}

void Driver::Start()
{
    // RunLine calls this before nearly every command, so only the first call does anything until
    // Restart clears the flag.
    if (std::exchange(started, true))
        return;
    game.Start();
    Step();
    // Each provider takes a frame or two. A script that stalls one goes on behind the loading screen.
    for (int frame = 0; frame < FramesToStart && !InitGameBehaviour::AllManagersInitialized.Value(); ++frame)
        Step();
}

void Driver::Restart(TimeSpan pause)
{
    game.Stop();
    // The clock moves while the game is stopped, so the new start finds the pause already over.
    now = now + pause;
    started = false;
    Start();
}

void Driver::Step(int frames, float seconds)
{
    for (int i = 0; i < frames; ++i) {
        // Work and requests under way get real time to finish first, so their results do not
        // depend on how fast frames are played.
        Worker::WaitForAll(std::chrono::seconds(10));
        Http::WaitUntilIdle(std::chrono::milliseconds(200));
        now = now.AddSeconds(seconds);
        playFrame ? playFrame(seconds) : game.Frame(seconds, false);
    }
}

void Driver::Wait(TimeSpan span, float frameTime)
{
    // Rounds to whole frames: 1s at 1/60 plays 60, and less than half a frame plays none.
    Step(static_cast<int>(std::lround(span.TotalSeconds() / frameTime)), frameTime);
}

void Driver::CheckLog()
{
    if (!errors.empty())
        Fail("the log has {} unexpected errors, the first: {}", errors.size(), errors.front());
}

Node* Driver::Find(std::string_view name)
{
    return FindWithin(nullptr, name, VisibleNodes());
}

Node& Driver::Require(std::string_view name)
{
    if (Node* node = Find(name))
        return *node;
    Fail("no node \"{}\" is showing", name);
}

// A label inside a button is reached through the button, and a group through any control in it.
std::optional<Vec2> Driver::ReachOf(const Node& node)
{
    const Image* image = node.Get<Image>();
    const Rect area = image ? node.ToWorld().Bounds(image->Area()) : node.WorldRect();
    // Tries 25 points, the middle first, so a partly covered node is still reached at a free spot.
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            const Node* hit = Input::Instance().NodeAt(area.At({x, y}));
            if (hit && (hit->IsWithin(node) || (node.IsWithin(*hit) && hit->Get<PointerTarget>())))
                return area.At({x, y});
        }
    }
    // Children are tried only for a node without an area of its own; one that has an area and is
    // covered everywhere yields nothing.
    for (const auto& child : node.Children())
        if (const auto point = child->IsActive() && area.IsEmpty() ? ReachOf(*child) : std::nullopt)
            return point;
    return std::nullopt;
}

std::string Driver::TextOf(Node& node)
{
    std::vector<std::string> texts;
    for (const Text* text : node.GetAllInChildren<Text>())
        if (text->IsActiveAndEnabled() && !text->Value().empty())
            texts.push_back(PlainText(text->Value()));
    return Join(texts, " ");
}

void Driver::Press(Vec2 point)
{
    // Kept in screen coordinates, so Release lets go where the pointer is even if the camera has
    // moved since.
    pointerPlace = Camera::Instance().WorldToScreen(point);
    Input::Instance().ReportPress(pointer, pointerPlace);
    Step();
}

void Driver::MoveTo(Vec2 point)
{
    pointerPlace = Camera::Instance().WorldToScreen(point);
    Input::Instance().ReportMove(pointer, pointerPlace);
    Step();
}

void Driver::Release()
{
    Input::Instance().ReportRelease(pointer, pointerPlace);
    Step();
}

void Driver::Tap(Vec2 point)
{
    Press(point);
    Release();
}

} // namespace vantor
