/*
 * Checks how blueprints turn into building levels and which events the climb raises. Adding
 * blueprints to a live record spends them level by level and announces each level reached, while a
 * record built from saved counts climbs without a word. The last test ties a level to the income
 * held on the plot.
 */
#include "map/CityTest.h"

namespace vantor {
namespace {

class BuildingLevelTest : public CityTest {
protected:
    BuildingLevelTest()
    {
        // The events belong to the class and not to one record, so the listener hears every record
        // a test creates. An unlock is noted as 1.
        listener.Watch(BuildingLevelData::NewBuildingUnlockedEv, [this] { announced.push_back(1); });
        listener.Watch(BuildingLevelData::NewBuildingLevel, [this](int, int level) { announced.push_back(level); });
    }

    std::vector<int> announced;
    // Declared after the list its callbacks write to, and therefore destroyed before it.
    Owner listener;
};

TEST_F(BuildingLevelTest, AGrantClimbsLevelByLevelAndKeepsWhatIsLeft)
{
    struct Case {
        int templateID, level, grant;
        std::vector<int> announced;
        int left;
    };
    // From level 9, 1200 blueprints pay for levels 10 and 11 at 500 each and leave 200. Centre
    // reaches level 1 without an unlock being announced.
    for (const Case& c : {Case{Salon, 0, 5, {1, 2}, 0}, Case{Salon, 1, 3, {}, 3}, Case{Salon, 1, 14, {2, 3}, 0},
                          Case{Salon, 9, 1200, {10, 11}, 200}, Case{Centre, 0, 6, {2}, 1}}) {
        announced.clear();
        BuildingLevelData record(c.templateID, 0, c.level);
        record.Blueprints += c.grant;
        EXPECT_EQ(announced, c.announced) << c.grant;
        EXPECT_EQ(record.Blueprints.Value(), c.left) << c.grant;
    }
}

TEST_F(BuildingLevelTest, ALoadedRecordCatchesUpInSilenceAndASavedCopyNeverLevels)
{
    // Levels 2 and 3 cost 14 together, so 15 leave 1.
    const BuildingLevelData loaded(Salon, 15, 1);
    EXPECT_EQ(loaded.ToString(), "Template:2, BP:1, Lvl3");
    BuildingLevelData saved = loaded;
    saved.Blueprints += 1000;
    EXPECT_EQ(saved.Level.Value(), 3);
    EXPECT_TRUE(announced.empty());
}

TEST_F(BuildingLevelTest, AnyCountOfSavedBlueprintsClimbsWithoutRunningOutOfStack)
{
    // Most / 500 is 4294967; the real level is higher because the early levels cost less.
    constexpr int Most = std::numeric_limits<int>::max();
    const BuildingLevelData loaded(Salon, Most, 1);
    // Past the table each level needs 500, so the climb is millions of levels long.
    EXPECT_GT(loaded.Level.Value(), Most / 500);
    EXPECT_LT(loaded.Blueprints.Value(), 500);
}

TEST_F(BuildingLevelTest, ALevelIsBankedForFirstAndReportedOnlyWhenItIsCelebrated)
{
    listener.EndSubscriptions();
    now = now.AddSeconds(9);
    // The blueprints go to another building, yet the salon's finished cycle of 10 is banked too.
    CurrentModel().AddBlueprints(Boutique, 5);
    EXPECT_EQ(Progress().capacityOnLastCheck.Value(), 10);
    EXPECT_FALSE(Logged("vq_Building"));
}

} // namespace
} // namespace vantor
