/*
 * Checks how the VIP manager unlocks, raises and retires VIPs and which bonuses call for an
 * indicator, then examines the shipped definition itself. The tests set the balances, the capacity
 * or a VIP's bonuses first, call the manager or hand the model a won item, and read the outcome
 * back from the roster and the balances. Refused actions are checked twice over: by their logged
 * error or empty result, and by a balance that did not move.
 */
#include "shop/loot/LootTableItemInstance.h"
#include "vips/PlayerTest.h"
#include "vips/VipRules.h"
#include "vips/screens/VipBonusText.h"

#include <set>

namespace vantor {
namespace {

using enum EVIPBonusType;

class VIPManagerTest : public PlayerTest {
protected:
    static void Win(std::string id) { CurrentModel().ConsumeLootTableItem({ELootTableItemType::VIP, id, 1, ""}); }

    /// Leaves the player one VIP, who has just these bonuses.
    static void SignOneWith(std::vector<BonusData> bonuses)
    {
        // The definition is changed before the unlock, so the VIP is signed with these bonuses.
        // The first entry of the list has to be VIP_01 for this to work.
        CurrentConfig().Data().vipsParameters.VipsList.at(0).Levels.at(0).Bonuses = std::move(bonuses);
        Vips().UnlockNewVipForFree("VIP_01");
    }
};

TEST_F(VIPManagerTest, PaidUnlocksStartWithTheTutorialsVipAndNeverRepeat)
{
    Cards().Set(BigNumberModel("1 T"));
    EXPECT_EQ(Vips().UnlockNewVip()->ID, "VIP_01");
    for (int count = 2; count <= Vips().TotalVipsCount(); ++count) {
        Vips().UnlockNewVip();
        // A repeated VIP would raise a level instead of the count, so a count that grows by one
        // each time proves that each unlock brought a new one.
        ASSERT_EQ(Vips().ActiveVipsCount(), count);
    }
    // Taken after the last successful unlock, to show that the refused one charges nothing.
    const BigNumberModel left = Cards().Value();
    EXPECT_FALSE(Vips().UnlockNewVip());
    EXPECT_EQ(Cards().Value(), left);
}

TEST_F(VIPManagerTest, AWonVipCostsNothingAndMakesItsOwnPlace)
{
    Cards().Set(BigNumberModel(5, 0));
    // With no capacity at all, the first win has to add a place. The second win raises the same
    // VIP to level 2 and needs none, so the capacity ends at 1 even after the unknown ID.
    CurrentModel().MaxCapacity.Set(0);
    Win("VIP_07");
    Win("VIP_07");
    EXPECT_EQ(Vip("VIP_07"), (VIPData{"VIP_07", true, 2, "2", "2"}));
    EXPECT_EQ(Vips().VipsList().front().ID, "VIP_07");

    Win("Nobody");
    EXPECT_TRUE(TakeError("Nobody"));
    EXPECT_EQ(CurrentModel().MaxCapacity.Value(), 1);
    EXPECT_EQ(Cards().Value(), 5);
}

TEST_F(VIPManagerTest, RetiringReturnsThreeDigitsOfTheRefundAndItsPriceNeverWraps)
{
    Vips().UnlockNewVipForFree("VIP_01");
    // This amount is beyond a signed 32-bit integer, whose limit is about 2.147 billion, so a
    // price worked out in an int would wrap.
    CurrentModel().UnlockedVips[0].Refund = "4,29 B";
    BigNumberModel refund;
    EXPECT_EQ(Vips().GetRetireVipCost(Vip("VIP_01"), refund), 1000);

    CurrentModel().UnlockedVips[0].Refund = "1,23 K";
    Vips().LevelUpVIP(Vip("VIP_01"), true);
    CurrentModel().HardCurrency.Set(2500);
    Vips().RetireVip(Vip("VIP_01"));
    // The text 1,23 K reads as 1230, and the free level accounts for the last 1.
    EXPECT_EQ(Cards().Value(), 1231);
    EXPECT_EQ(Vip("VIP_01"), (VIPData{"VIP_01", false, 0, "0", "0"}));

    // The roster still has an entry for the retired VIP, so the lookup works and it is RetireVip
    // that refuses. The 2500 have paid 1000 once and stay at 1500.
    Vips().RetireVip(Vip("VIP_01"));
    EXPECT_TRUE(TakeError("Cannot find vip VIP_01"));
    EXPECT_EQ(CurrentModel().HardCurrency.Value(), 1500);
}

TEST_F(VIPManagerTest, OnlyAMatchingBonusGivesAnIndicator)
{
    using enum BonusData::EWorkinMode;
    CurrentModel().GetOrCreateMapPlotData(0).buildingTemplateID.Set(16);
    const int tier = static_cast<int>(CurrentConfig().GetPlotTier(0));
    // The fourth value is the target, and what it means depends on the type: a building, a
    // category or a collectible. The third case puts the category where a building belongs and so
    // must not match. A bonus for time away gives no collect indicator, but the cooldown one still
    // shows the peacock.
    const std::vector<std::pair<BonusData, std::string>> cases = {
        {{ProfitsForAll, 2}, ""},
        {{ProfitsForSpecyficBuilding, 2, 0, 16}, "collect"},
        {{ProfitsForSpecyficBuilding, 2, 0, tier}, ""},
        {{ProfitsForSpecyficBuilding, 2, 0, 16, WhenAway}, ""},
        {{ProductionTimeForSpecyficBuildingCategory, 0.1f, 0, tier, WhenPlaying}, "collect"},
        {{MoreFameFromSpecyficBuildingCategory, 1, 0, tier}, "rebuild"},
        {{MapPickupCooldown, 1, 0, 3, WhenAway}, "peacock"},
        {{MapPickupRewards, 1, 0, 2}, ""},
        {{CashUpgrades, 0.1f}, "shop"},
    };
    for (const auto& [bonus, expected] : cases) {
        SignOneWith({bonus});
        // The four answers are joined into one string, so an indicator that should have stayed
        // hidden fails the comparison too.
        std::string shown = Vips().GetVipIdToShowIndicatorForBuilding(0) ? "collect" : "";
        shown += Vips().CanShowVipIndicatorForRebuildBuilding(0) ? "rebuild" : "";
        shown += Vips().CanShowVipIndicatorForMapCollectible(ECollectibleType::Peacock) ? "peacock" : "";
        shown += Vips().CanShowVipIndicatorForBuyCashUpgrade() ? "shop" : "";
        EXPECT_EQ(shown, expected) << NameOf(bonus.Type);
    }
}

TEST_F(VIPManagerTest, TheShippedRosterIsSoundAndUsesEveryKindThatActs)
{
    std::set<EVIPBonusType> kinds;
    for (const RawVIPData& vip : CurrentConfig().GetVipsData()) {
        // A maximum of 0 sets no limit, so level 50 stands in as a high level to test.
        const int top = vip.MaximumLevel == 0 ? 50 : vip.MaximumLevel;
        for (const BonusData& bonus : VipRules::BonusesAt(vip, top)) {
            SCOPED_TRACE(vip.ID);
            kinds.insert(bonus.Type);
            EXPECT_EQ(GetBonusText(bonus).find_first_of("?_{"), std::string::npos) << GetBonusText(bonus);
            // These comparisons rely on the order of the enum: time bonuses come first and are
            // fractions below 1, then profit bonuses, which are factors above 1. A new kind put
            // between them falls under one of these checks.
            if (bonus.Type <= ProductionTimeForSpecyficBuildingCategory)
                EXPECT_LT(bonus.Value, 1);
            else if (bonus.Type <= ProfitsForSpecyficBuildingCategory)
                EXPECT_GT(bonus.Value, 1);
        }
    }
    for (const EVIPBonusType kind : ValuesOf<EVIPBonusType>())
        EXPECT_EQ(kinds.contains(kind), kind != none && kind != FameUpgrades) << NameOf(kind);
}

} // namespace
} // namespace vantor
