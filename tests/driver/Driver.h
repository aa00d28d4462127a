#pragma once

#include "app/Game.h"
#include "engine/base/DateTime.h"
#include "engine/serial/Json.h"

#include <fmt/core.h>

namespace vantor {

/// The rest of a script's line. Words with blanks go in double quotes.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) {}

    bool IsEmpty() const;
    /// Throws when there is none.
    std::string Next();
    /// Takes the next word if it is this one.
    bool Skip(std::string_view word);
    /// All that is left, as it is written.
    std::string Rest();
    /// All that is left, without quotes around it.
    std::string Text();
    /// A word such as 2.5s, 5m, -1h or 30d.
    TimeSpan Duration();

private:
    std::string_view rest;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args)
{
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Plays the shipped scene off screen, on a stepped clock; docs/driver.md lists its commands.
class Driver {
public:
    static constexpr float FrameTime = 1.f / 60;

    Driver(const LaunchOptions& options, DateTime start);
    ~Driver();

    /// Throws at the first line that fails, naming it.
    void RunScript(const std::string& file, const std::string& script);
    void RunLine(std::string_view line);

    void Step(int frames = 1, float seconds = FrameTime);
    void Wait(TimeSpan span, float frameTime = FrameTime);
    void Start();
    /// Quits as a player would, and starts again after the pause.
    void Restart(TimeSpan pause = {});
    /// Fails when an error has been logged that no line has expected.
    void CheckLog();

    /// The visible node that a script's name stands for; null when there is none.
    static Node* Find(std::string_view name);
    static Node& Require(std::string_view name);
    /// A point of the world at which the pointer reaches the node; nothing when it is covered.
    static std::optional<Vec2> ReachOf(const Node& node);
    /// The texts that the node and its visible descendants show.
    static std::string TextOf(Node& node);

    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Tap(Vec2 point);

    struct ServiceCall {
        std::string service;
        std::string name;
        Json details;
    };

    Game game;
    DateTime now;
    int pointer = Input::Mouse;
    std::string scriptFolder;
    /// When set, plays each frame in the driver's place; the benchmarks draw and time theirs.
    std::function<void(float seconds)> playFrame;
    /// Since the start, or the last `forget`.
    std::vector<std::string> messages;
    std::vector<std::string> sounds;
    std::vector<std::string> links;
    std::vector<ServiceCall> calls;
    std::vector<std::string> errors;

private:
    bool started = false;
    Vec2 pointerPlace;
    Owner subscriptions;
};

/// A command registers itself: `const Command wait("wait", [](Driver& driver, Words& words) { … });`
/// The name of a check begins with "expect "; it throws when it does not hold, and `until` and `expect no` use it too.
struct Command {
    Command(std::string name, void (*run)(Driver&, Words&));
};

} // namespace vantor
