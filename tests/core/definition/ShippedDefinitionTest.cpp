/*
 * Loads the real config.json and checks that its parts agree with each other. The fixture builds a
 * configuration of its own from the file, and the tests then follow names and numbers from one
 * list to another: plots to buildings, rewards to loot tables, loot to items, party tiers to
 * guests. A name without a matching row fails with that name in the message.
 */
#include "core/definition/Rows.h"
#include "engine/serial/Resources.h"
#include "support/DefinitionTest.h"

namespace vantor {
namespace {

class ShippedDefinitionTest : public SceneTest {
protected:
    /// Read strictly, so that a misspelt field fails.
    const Config config{FromJson<ConfigData>(Resources::ReadJson("config.json"), {.strict = true})};
    // Refers into config, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    const ConfigData& data = config.Data();
};

TEST_F(ShippedDefinitionTest, EveryTierHasItsDefaultBuildingsAndSpares)
{
    for (const MapPlotDataRaw& plot : data.mapPlots) {
        EXPECT_EQ(config.GetBuildingCategory(plot.DefaultBuildingTemplateID), plot.Category);
        // Strictly more templates than plots: a tier with three plots needs at least four, so that
        // one is left over as a spare. ssize gives a signed size, to match the signed result of
        // count.
        EXPECT_GT(std::ssize(config.GetTemplateBuildingIDForTier(plot.Category)),
                  std::ranges::count(data.mapPlots, plot.Category, &MapPlotDataRaw::Category));
    }
    EXPECT_TRUE(config.IsCommandCentre(config.GetDefaultBuildingIdForPlot(0)));
    EXPECT_NO_THROW(config.GetTemplateIDForName(config.FirstBlueprintNameForCase()));
}

TEST_F(ShippedDefinitionTest, EveryLootTableThatIsNamedExists)
{
    // A copy, because names from other parts of the definition are added before the one check at
    // the end.
    std::vector<std::string> names = data.experienceParameters.LootTableNames;
    names.insert(names.end(),
                 {config.GetLootTableNameForFB(), config.GetCashCollectedBonusLootTableName(),
                  config.GetUpgradeBonusLootTableName(), "Brand_Deal_Rare_Drop", "Brand_Deal_Legendary_Drop"});
    for (const MapCollectibleData& collectible : data.mapCollectibles)
        names.push_back(collectible.LootTableName);
    for (const VanityCaseToLootTableMappingRaw& slot : data.lootTableParameters.VanityCaseToLootTableMapping)
        names.push_back(slot.TableName);

    for (const std::string& name : names)
        EXPECT_TRUE(FindRow(config.GetLootTables(), &LootTableData::ID, name)) << name;
}

TEST_F(ShippedDefinitionTest, LootAndGuestsReferToThingsThatExist)
{
    for (const LootTableData& table : config.GetLootTables())
        for (const SingleLootTableData& entry : table.Items)
            EXPECT_TRUE(FindRow(config.GetLootTablesItems(), &SingleLootTableItemData::ID, entry.ItemID))
                << entry.ItemID;
    for (const SingleLootTableItemData& item : config.GetLootTablesItems())
        if (item.Type == ELootTableItemType::BuildingBlueprints)
            EXPECT_NO_THROW(config.GetTemplateIDForName(item.BuildingName));
    for (const VipsForTier& tier : data.partyTimeParameters.VipsIdsForTier)
        for (const std::string& guest : tier.Vips)
            EXPECT_TRUE(FindRow(config.GetVipsData(), &RawVIPData::ID, guest)) << guest;
}

} // namespace
} // namespace vantor
