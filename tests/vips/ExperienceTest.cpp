/*
 * Grants experience to a new player and checks the level, the remainder, the progress bar and the
 * reward popup. The tests edit the configuration or the model first, then grant through the
 * manager, which reads both. Tests of rewards wait a moment after the grant before they look for
 * the popup and the logged errors.
 */
#include "ui/UIManager.h"
#include "vips/PlayerTest.h"
#include "vips/experience/ExperienceManager.h"

namespace vantor {
namespace {

class ExperienceTest : public PlayerTest {
protected:
    static ExperienceManager& Experience() { return ExperienceManager::Instance(); }
    // Returned by reference, so a test that assigns to it changes the configuration the manager
    // works with.
    static ExperienceParameters& Parameters() { return CurrentConfig().Data().experienceParameters; }
};

TEST_F(ExperienceTest, OneGrantPaysForEveryLevelAtTheFirstPrice)
{
    // Copied before the grant, because the property moves on with the level. From level 1, a grant
    // of 3 * required pays for two levels and leaves one required over, which is not enough for a
    // third at that same price.
    const int required = Experience().NextLevelExpRequired.Value();
    Experience().AddExperience(3 * required, nullptr, false);
    EXPECT_EQ(Experience().Level.Value(), 3);
    EXPECT_EQ(CurrentModel().Experience.Value(), required);
    EXPECT_FLOAT_EQ(Experience().ExperienceProgressFill01.Value(),
                    static_cast<float>(required) / CurrentConfig().GetExpForNextLevel(3));
}

TEST_F(ExperienceTest, ARequirementOfNothingLeavesTheBarEmptyAndIsPassedOnce)
{
    // Assigning the whole struct also puts its other parameters back to their defaults. With a
    // price of 0 the 20 points could pay for level after level, yet just one is passed, and the
    // bar shows 0 instead of a division by zero.
    Parameters() = {.ExperienceLevels = {0, 0, 0, 0}};
    CurrentModel().ExperienceLevel.Set(2);
    Experience().AddExperience(20, nullptr, false);
    EXPECT_EQ(Experience().Level.Value(), 3);
    EXPECT_EQ(Experience().ExperienceProgressFill01.Value(), 0);
}

TEST_F(ExperienceTest, TheBrandDealDoublesWhatThePerksHaveRaised)
{
    Vips().UnlockNewVipForFree("VIP_05");
    CurrentModel().ActiveBrandDealType.Set(EBrandDealType::DoubleXP);
    CurrentModel().TimeBrandDealActiveTo.Set(DateTime::Max());
    Experience().ExperienceBonusEvent(EExperienceBonusEvent::StaffLevelUp, nullptr, true);
    // The deal applies last and doubles the perk's 15 as well: 330, not 2 * 150 + 15 = 315.
    EXPECT_EQ(CurrentModel().Experience.Value(), 2 * (150 + 15));
}

TEST_F(ExperienceTest, ATableThatIsNotOneGemItemLeavesThePopupClosed)
{
    auto& tables = CurrentConfig().Data().lootTableParameters.LootTables;
    tables.push_back({"Two", {{"Gems_1", 1}, {"Gems_3", 1}}});
    tables.push_back({"Cash", {{"Cash_Medium", 1}}});
    for (const auto& [table, error] : {std::pair{"Unknown", "is empty!"}, std::pair{"Two", "more than 1 item!"},
                                       std::pair{"Cash", "not a diamond!"}}) {
        Parameters().LootTableNames = {table};
        // The price is read again in each round, since the round before raised the level.
        Experience().AddExperience(Experience().NextLevelExpRequired.Value() + 1, nullptr, false);
        Wait(0.2f);
        EXPECT_TRUE(TakeError(error));
        EXPECT_FALSE(game->Find("LevelupPopup"));
        EXPECT_FALSE(UIManager::Instance().IsActiveAnyPopup.Value());
    }
}

TEST_F(ExperienceTest, ALevelsBlueprintOfABuildingThatIsGoneIsLeftOutAndTheLevelStillCounts)
{
    auto& loot = CurrentConfig().Data().lootTableParameters;
    loot.LootTablesItems.push_back({"Gone_Blueprint", "gone", ELootTableItemType::BuildingBlueprints, 1, 1, 1});
    loot.LootTables.push_back({"Gone", {{"Gone_Blueprint", 1}}});
    Parameters().LootTableNames = {"Gone"};
    Experience().AddExperience(Experience().NextLevelExpRequired.Value() + 1, nullptr, false);
    Wait(0.2f);
    EXPECT_EQ(Experience().Level.Value(), 2);
    EXPECT_TRUE(TakeError("The reward of level 2 names 'gone', which is no building"));
    // The blueprint is also the table's single item, so the popup's check for gems fails as well
    // and one level logs two errors.
    EXPECT_TRUE(TakeError("not a diamond!"));
}

} // namespace
} // namespace vantor
