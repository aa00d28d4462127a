/*
 * Checks which time-limited event is chosen at start-up from the events stored in the cloud table.
 * Each test publishes an item first and then calls Choose, which builds a fresh manager and
 * expects it to finish exactly once, whatever the table holds.
 */
#include "events/limited/TimeLimitedEventManager.h"
#include "model/cloud/Connector.h"
#include "support/GameTest.h"

namespace vantor {
namespace {

class TimeLimitedEventTest : public GameTest {
protected:
    /// Runs a provider to its end, and gives the name that it chose.
    std::string Choose()
    {
        auto& provider = Build(R"({"TimeLimitedEventManager": {}})").Require<TimeLimitedEventManager>();
        int finished = 0;
        provider.Init([&] { ++finished; }, false, {});
        Step(5);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(provider.InitializationState().Value(), EManagerInitState::Initialized);
        // The any holds a pointer to the name, so the cast must ask for exactly that type; the
        // string is copied out.
        return *std::any_cast<std::string*>(provider.GetData());
    }

    static void Publish(const Json& item)
    {
        Connector::I()->DB().SaveItem(
            "TLE", item, [] {}, [](const CloudError& error) { FAIL() << error.what(); });
    }
};

TEST_F(TimeLimitedEventTest, AnEventRunsFromItsStartToJustBeforeItsEnd)
{
    // This event ends at the present moment, which already counts as over, while the next one
    // starts at it and counts as running.
    Publish(ToJson(TimeLimitedEvent{"a", now.AddSeconds(-60), now, "Over"}));
    EXPECT_EQ(Choose(), "");
    Publish(ToJson(TimeLimitedEvent{"b", now, now.AddSeconds(60), "Gala"}));
    EXPECT_EQ(Choose(), "Gala");
}

TEST_F(TimeLimitedEventTest, StartUpGoesOnWhenTheTableCannotBeRead)
{
    // The start time is no date, so reading the item fails, yet Choose still expects an
    // initialized manager and an empty name.
    Publish(Json::Object({{"ID", "a"}, {"StartTime", "soon"}}));
    EXPECT_EQ(Choose(), "");
    EXPECT_TRUE(Logged("Cannot read the time-limited events"));
}

} // namespace
} // namespace vantor
