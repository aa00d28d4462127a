/*
 * Checks how loot is drawn from weighted tables, turned into amounts and paid out, through direct
 * grants, the timed bonus drop and opened cases. The fixture puts a table of its own at the front
 * of the live definition, so that the reward is known; a test then sets the model's balances and
 * flags and reads what was paid. A table must be stocked before the grant or case that draws on
 * it.
 */
#include "core/definition/ConfigData.h"
#include "core/definition/IConfig.h"
#include "model/ModelManager.h"
#include "shop/box/OpenBox.h"
#include "shop/loot/GameBonusesManager.h"
#include "shop/loot/LootTablesManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using enum ELootTableItemType;

struct LootTest : GameTest {
    /// Makes the table yield only this.
    static void Stock(const std::string& table, ELootTableItemType type, float amount, std::string building = "")
    {
        LootTableParameters& loot = CurrentConfig().Data().lootTableParameters;
        const std::string item = table + NameOf(type);
        loot.LootTablesItems.insert(loot.LootTablesItems.begin(), {item, building, type, amount, amount, 1});
        // The heavy entry names no item. Were it not left out of the draw, 100 draws in 101 would
        // land on it and yield nothing.
        loot.LootTables.insert(loot.LootTables.begin(), {table, {{"Missing", 100}, {item, 1}}});
    }

    static std::vector<LootTableItemInstance> Open(int level)
    {
        OpenBox box;
        box.Initialize(level);
        std::vector<LootTableItemInstance> rewards;
        // NextReward returns null once the rewards run out. Each one is copied, so the list
        // outlives the box.
        while (const LootTableItemInstance* reward = box.NextReward())
            rewards.push_back(*reward);
        return rewards;
    }
};

TEST(LootRangesTest, AChanceIsTheWeightTimesTheDefaultWeightAndZeroIsNever)
{
    // The products are 0, 1 and 3 of a total of 4, so the ranges end at 0, 0.25 and 1. An end
    // belongs to its own entry, the entry of no width is passed over even at draw 0, and a draw of
    // 1.1 falls back to entry 1.
    const auto ranges = LootTablesManager::CalculateProbabilityRangeRandomOfLootTableItems({{0, 1}, {1, 1}, {1, 3}});
    EXPECT_THAT(ranges, testing::ElementsAre(0, 0.25f, 1));
    for (const auto& [draw, entry] : {std::pair{0.f, 1u}, {0.25f, 1u}, {0.2500001f, 2u}, {1.f, 2u}, {1.1f, 1u}})
        EXPECT_EQ(LootTablesManager::PickRange(ranges, draw), entry) << draw;
    EXPECT_TRUE(LootTablesManager::CalculateProbabilityRangeRandomOfLootTableItems({{0, 1}, {5, 0}}).empty());
}

TEST_F(LootTest, GrantsScaleOnWhatIsHeldAndAreNeverNothing)
{
    IModel& model = CurrentModel();
    const LootTablesManager& loot = LootTablesManager::Instance();
    Stock("Cash", SC, 0.1f);
    Stock("Gems", HC, 0.4f);
    model.SoftCurrency.Set({1000, 0});
    loot.CollectLootTableItemBonus("Cash");
    EXPECT_EQ(model.SoftCurrency.Value(), 1100);

    model.SoftCurrency.Set({});
    EXPECT_EQ(loot.ObtainItemDataFromTable("Cash")->CreateInstanceFromItemData().AmountAsBigNumber, 2);
    loot.CollectLootTableItemBonus("Cash");
    EXPECT_EQ(model.SoftCurrency.Value(), 1);

    loot.CollectOneOfEachFromLootTable("Gems");
    EXPECT_EQ(model.HardCurrency.Value(), 1);
    // Taking one of each also visits the entry without an item. Its error must be taken, or the
    // fixture fails the test.
    EXPECT_TRUE(TakeError("Not found item in loot table 'Gems'"));
    loot.CollectLootTableItemBonus("Nowhere");
    EXPECT_TRUE(Logged("Not found loot table 'Nowhere'"));
}

TEST_F(LootTest, TheBonusDropWaitsForTheTutorialAndThenForItsCooldown)
{
    Stock("Gems", HC, 1);
    const auto gemsAfter = [this](double seconds) {
        now = now.AddSeconds(seconds);
        GameBonusesManager::Instance().TryAwardAGameBonus("Gems");
        return CurrentModel().HardCurrency.Value();
    };
    GameBonusesManager::Instance().SetWaitingTime(60);
    CurrentModel().ActualTutorialStep = "Step5";
    EXPECT_EQ(gemsAfter(0), 0);
    CurrentModel().ActualTutorialStep = "Finish";
    // The refused try did not start the cooldown, so this one pays at the same moment. After it,
    // 59 seconds are too few and the sixtieth is enough.
    EXPECT_EQ(gemsAfter(0), 1);
    EXPECT_EQ(gemsAfter(59), 1);
    EXPECT_EQ(gemsAfter(1), 2);
}

TEST_F(LootTest, TheFirstCaseHasTheTutorialsBlueprintAndNoFame)
{
    CurrentModel().IsAfterTutorial.Set(false);
    Stock("Case_Pocket", Fame, 0.5f);
    const auto rewards = Open(1);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].BuildingName, CurrentConfig().FirstBlueprintNameForCase());

    CurrentModel().IsAfterTutorial.Set(true);
    EXPECT_EQ(Open(1).at(1).ItemType, Fame);
}

TEST_F(LootTest, ADealReplacesEverySlotAndAllScaleOnTheCashBeforeTheCase)
{
    IModel& model = CurrentModel();
    model.WasOpenFirstCase.Set(true);
    model.SoftCurrency.Set({1000, 0});
    model.TimeBrandDealActiveTo.Set(now.AddHours(1));
    model.ActiveBrandDealType.Set(EBrandDealType::RareDrop);
    Stock("Brand_Deal_Rare_Drop", SC, 0.5f);
    EXPECT_EQ(Open(1).size(), 3u);
    // Three slots pay half of 1000 each: 1000 + 3 * 500. Were each scaled on the cash after the
    // last, it would be 3375.
    EXPECT_EQ(model.SoftCurrency.Value(), 2500);
}

// A definition can lose a building that its loot still names; the case must still open, with what can be given.
TEST_F(LootTest, ABlueprintOfABuildingThatIsGoneIsNeverDrawn)
{
    CurrentModel().WasOpenFirstCase.Set(true);
    Stock("Case_Pocket", BuildingBlueprints, 1, "Gone");
    EXPECT_EQ(Open(1).size(), 2u);
    EXPECT_TRUE(Logged("BTU Cannot get VALID item from Case_Pocket lootTable"));

    OpenBox box;
    box.Initialize(OpenBox::GiftLevel, OpenBox::Rewards{{BuildingBlueprints, "Gone", 1, "Gift"}, {HC, "", 5, "Gift"}});
    EXPECT_EQ(box.Count(), 1);
    // Initialize has already paid the hard currency, as no reward was asked for yet.
    EXPECT_EQ(CurrentModel().HardCurrency.Value(), 5);
    EXPECT_TRUE(TakeError("A reward of blueprints of 'Gone' names no building"));
}

TEST_F(LootTest, AnOpeningWithoutRewardsLetsBuildingsCelebrateAgain)
{
    OpenBox box;
    box.Initialize(OpenBox::GiftLevel, OpenBox::Rewards());
    // The flag is static and stays set until Finished, even when there is nothing to show.
    EXPECT_TRUE(OpenBox::DisableAnims);
    box.Finished();
    EXPECT_FALSE(OpenBox::DisableAnims || OpenBox::Instance());
}

} // namespace
} // namespace vantor
