/*
 * Turns the rows of a document into maps keyed by what the queries ask for, and its upgrade texts
 * into parsed rules. All the work is done in the constructor, where a fault throws before any
 * query can run. Afterwards `Template` and `FindRule` only search.
 */
#include "core/definition/DefinitionIndex.h"

#include "core/definition/ConfigData.h"
#include "core/definition/Rows.h"
#include "engine/base/Log.h"

namespace vantor {
namespace {

template <class Map, class Value>
void AddUnique(Map& map, const typename Map::key_type& key, const Value& value, std::string_view what)
{
    // `emplace` leaves an existing entry alone and reports false, so a repeat is caught and not
    // overwritten.
    if (!map.emplace(key, value).second)
        throw std::invalid_argument(fmt::format("The definition repeats the {} {}", what, key));
}

template <class Row>
const std::vector<Row>& SortInPlace(std::vector<Row>& rows)
{
    // The maps order themselves by key; what this changes is the order of the document's own
    // vectors.
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

// The amounts are parsed here once, so a malformed one fails the whole document and not a later
// query.
DefinitionIndex::Building::Building(const BuildingTemplateRaw& raw)
    : BuildingTemplateRaw(raw),
      income(raw.Income),
      makeoverCost(raw.MakeoverCost),
      staffCost(raw.StaffCost),
      staffActivationCost(raw.StaffActivationCost)
{
}

DefinitionIndex::DefinitionIndex(ConfigData& document)
{
    AddBuildings(document.buildings);
    for (const MapPlotDataRaw& plot : document.mapPlots)
        plots.try_emplace(plot.Index, plot);
    for (const StaffRequirementsRaw& row : SortInPlace(document.staffAndMakeoverParameters.StaffRequirementsData))
        AddUnique(staffRequirements, row.MakeOverPoints, row.StaffPoints, "staff requirement at");
    for (const BlueprintsDataRaw& row : SortInPlace(document.blueprintDatas))
        AddUnique(blueprintsByLevel, row.ForLevel, row, "blueprint level");
    for (const std::string& text : document.upgrades)
        rules.push_back(Rule::FromString(text));
    for (const VanityCaseToLootTableMappingRaw& row : document.lootTableParameters.VanityCaseToLootTableMapping)
        AddUnique(tablesByCaseSlot, row.SlotName, row.TableName, "case slot");
}

void DefinitionIndex::AddBuildings(const std::vector<BuildingTemplateRaw>& templates)
{
    // Gives each category an entry, so that one without buildings yields an empty list and not a
    // missing key.
    for (const EBuildingCategory category : ValuesOf<EBuildingCategory>())
        buildingsByCategory.try_emplace(category);
    for (const BuildingTemplateRaw& building : templates) {
        if (!buildingsByCategory.contains(building.Category))
            ThrowUndefined("building category " + NameOf(building.Category));
        AddUnique(buildings, building.TemplateID, building, "building template");
        AddUnique(templateIDsByName, building.ID, building.TemplateID, "building name");
        // Keeps the document's order within a category.
        buildingsByCategory[building.Category].push_back(building);
    }
}

const DefinitionIndex::Building& DefinitionIndex::Template(int templateID) const
{
    const auto found = buildings.find(templateID);
    if (found == buildings.end())
        ThrowUndefined(fmt::format("building template {}", templateID));
    return found->second;
}

const Rule* DefinitionIndex::FindRule(Rule::ERuleType kind, Rule::EUpgradeType line, int step) const
{
    // Searches from the back, so position decides and not the highest `RuleOrder`. With orders 1,
    // 5 and 10 at step 7, the 10 is passed over and the 5 is returned. Were the rows listed 5 and
    // then 1, the answer would be the 1, so rules of one line should be listed in rising order.
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule)
        if (rule->RuleType == kind && rule->UpgradeType == line && rule->RuleOrder <= step)
            return &*rule;
    const char* const name = kind == Rule::ERuleType::Req     ? "requirement"
                             : kind == Rule::ERuleType::Price ? "price"
                                                              : "bonus";
    Log::Error("Cannot find {} rule type {} on level {}", name, NameOf(line), step);
    // Callers must test for null, because a missing rule does not throw.
    return nullptr;
}

} // namespace vantor
