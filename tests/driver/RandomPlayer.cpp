// A player who does anything at all, as the seed says.

#include "core/startup/InitGameBehaviour.h"
#include "driver/Driver.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace vantor {
namespace {

/// How long a player may poke around before the map must be theirs again.
constexpr TimeSpan Patience = TimeSpan::FromMinutes(6);

// These are the names that the "service" command takes.
constexpr const char* Services[] = {"achievements",   "ads",           "advertising-id", "analytics",
                                    "analytics-push", "cloud",         "engage",         "help",
                                    "identity",       "notifications", "push",           "social"};
/// What the game rightly logs as an error when a service is out.
constexpr const char* OutageReports[] = {"unavailable",
                                         "Unavailable",
                                         "did not answer in time",
                                         "Failed to Initialize the Facebook SDK",
                                         "FB invite callback",
                                         "Failed to get the registration id"};

// Acts, lets a little time pass and then checks that the game is still sound, over and over until
// the span is used up. Most actions go through the driver as script lines, so a failure can list
// the latest of them.
class RandomPlayer {
public:
    // A single draw from Random seeds a source of the player's own, which keeps these choices
    // apart from other draws.
    RandomPlayer(Driver& driver, bool outages) : driver(driver), outages(outages), chance(Random::Range(0, 1 << 30)) {}

    void Play(TimeSpan span)
    {
        // Only the time spent in Pass counts towards the span; what "wait", "away" or "clock"
        // skips does not.
        for (TimeSpan sinceMap; played < span;) {
            const TimeSpan before = played;
            Act();
            if (outages)
                UpsetServices();
            Pass(chance.Range(0.02f, 1.2f));
            // Reaching the map sets the count back to zero; otherwise it grows by what this turn
            // has added to played.
            sinceMap = HasTheMap() ? TimeSpan() : sinceMap + played - before;
            if (sinceMap > Patience)
                FailWithPicture("the map cannot be reached again");
            // Act may just have restarted the game, so the model is left alone until the managers
            // are up.
            if (InitGameBehaviour::AllManagersInitialized.Value() && CurrentModel().HardCurrency.Value() < 0)
                FailWithPicture("the gems are negative");
            // Must come before the next check, which fails on the first error that is left.
            if (outages)
                std::erase_if(driver.errors, IsOutageReport);
            if (!driver.errors.empty())
                FailWithPicture(driver.errors.front());
        }
    }

private:
    // Taking the array by reference lets the compiler deduce Count, for a named table as well as
    // for a braced list.
    template <std::size_t Count>
    const char* OneOf(const char* const (&choices)[Count])
    {
        return choices[chance.Range(0, static_cast<int>(Count))];
    }

    void Act()
    {
        // Of 1000 rolls 700 tap, 160 swipe, 90 press Escape, 35 do something small and 15 leave,
        // reload or shift the clock. A game that has asked to quit is restarted whatever the roll.
        const int roll = chance.Range(0, 1000);
        if (Scene::Current().IsQuitRequested())
            Do("restart");
        else if (roll < 700)
            TapSomething();
        else if (roll < 860)
            Swipe();
        else if (roll < 950)
            Do("key Escape");
        else if (roll < 985)
            Do(OneOf({"use mouse", "use touch", "type Zed", "key Backspace", "wait 3s"}));
        else
            Do(OneOf({"away 10s", "away 7m", "away 26h", "clock 3h", "clock -2h", "clock -2d", "restart", "restart 5h",
                      "reload"}));
    }

    void UpsetServices()
    {
        // One turn in five goes on. Three of the six modes below are "work", so about one turn in
        // ten spoils a service, and a spoiled one has a fair chance to recover.
        if (chance.Range(0, 5) > 0)
            return;
        const char* service = OneOf(Services);
        Do(fmt::format("service {} {}", service, OneOf({"work", "work", "work", "fail", "stall", "cancel"})));
    }

    static bool IsOutageReport(const std::string& error)
    {
        return std::ranges::any_of(OutageReports, [&](const char* text) { return error.find(text) != error.npos; });
    }

    void Do(const std::string& line)
    {
        // Noted before it runs, so that a line which fails is still the last one in the report.
        recent.push_back(line);
        driver.RunLine(line);
    }

    void Pass(float seconds)
    {
        // Runs the time in frames of a thirtieth of a second.
        driver.Wait(TimeSpan::FromSeconds(seconds), 1.f / 30);
        played = played + TimeSpan::FromSeconds(seconds);
    }

    void TapSomething()
    {
        std::vector<SeenNode> seen;
        Camera::Instance().Look(seen);
        // What remains can be interacted with and has a PointerTarget; the order of drawing is
        // kept.
        std::erase_if(seen,
                      [](const SeenNode& entry) { return !entry.interactive || !entry.node->Get<PointerTarget>(); });
        // Gives up after twelve nodes without a reachable point, or at once when there is nothing
        // to tap.
        for (int tries = 0; tries < 12 && !seen.empty(); ++tries) {
            // What is on top is the likeliest to be in reach.
            const float depth = chance.Value() * chance.Value() * static_cast<float>(seen.size() - 1);
            // The product of two draws leans towards 0, and counting from the end starts at the
            // top. With 41 nodes, draws of 0.5 and 0.5 give a depth of 10, the tenth below the
            // topmost.
            const Node& node = *seen.rbegin()[static_cast<int>(depth)].node;
            if (const std::optional<Vec2> point = Driver::ReachOf(node)) {
                // The tap goes to the driver directly, not through Do, so it has to be noted here.
                recent.push_back("tap " + node.Path());
                return driver.Tap(*point);
            }
        }
        // Nothing was in reach, so any point of the view will do.
        driver.Tap(Anywhere());
    }

    void Swipe()
    {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        Do(fmt::format("swipe @{:.0f},{:.0f} @{:.0f},{:.0f}", from.x, from.y, to.x, to.y));
    }

    Vec2 Anywhere() { return Camera::Instance().View().At({chance.Value(), chance.Value()}); }

    static bool HasTheMap()
    {
        // The first plot must take the pointer, the map must be in its normal mode, and no popup
        // or transition may be active. The null test comes first because the node may not exist,
        // for instance during a restart.
        const Node* plot = Driver::Find("Plot0");
        return plot && Driver::ReachOf(*plot) && MapModel::Instance().IsNormalMode.Value() &&
               !UIManager::Instance().IsActiveAnyPopup.Value() && !UIManager::Instance().IsMapTransitionActive.Value();
    }

    [[noreturn]] void FailWithPicture(std::string why)
    {
        constexpr std::ptrdiff_t Shown = 12;
        // The picture is taken first, since Fail does not return.
        driver.RunLine("shot random-player.png");
        // Lists the last twelve lines at most; the minimum keeps the iterator from starting before
        // the beginning of a short list.
        for (auto line = recent.end() - std::min(Shown, std::ssize(recent)); line != recent.end(); ++line)
            why += "\n    " + *line;
        Fail("after {:.0f} s: {}", played.TotalSeconds(), why);
    }

    Driver& driver;
    bool outages;
    RandomSource chance;
    TimeSpan played;
    std::vector<std::string> recent;
};

const Command wander("wander", [](Driver& driver, Words& words) {
    // The duration is read before the optional word, as in "wander 10m outages".
    const TimeSpan span = words.Duration();
    RandomPlayer(driver, words.Skip("outages")).Play(span);
});

} // namespace
} // namespace vantor
