#pragma once

#include "core/definition/records/BuildingRecords.h"
#include "model/rules/Rule.h"

namespace vantor {

struct ConfigData;

/// The lookups over one document, built once, because every plot asks for its income many times a second.
class DefinitionIndex {
public:
    /// A template with its amounts read.
    struct Building : BuildingTemplateRaw {
        explicit Building(const BuildingTemplateRaw& raw);

        BigNumberModel income;
        BigNumberModel makeoverCost;
        BigNumberModel staffCost;
        BigNumberModel staffActivationCost;
    };

    /// Sorts the document's staff and blueprint rows. Throws for a repeated key, or a malformed rule or amount.
    explicit DefinitionIndex(ConfigData& document);

    /// Throws when there is none.
    const Building& Template(int templateID) const;
    /// The last rule of its kind and line that has begun by this step. Logs and gives null when there is none.
    const Rule* FindRule(Rule::ERuleType kind, Rule::EUpgradeType line, int step) const;

    std::map<int, Building> buildings;
    std::map<std::string, int, std::less<>> templateIDsByName;
    std::map<EBuildingCategory, std::vector<BuildingTemplateRaw>> buildingsByCategory;
    std::map<int, MapPlotDataRaw> plots;
    /// Staff points by makeover points.
    std::map<int, int> staffRequirements;
    std::map<int, BlueprintsDataRaw> blueprintsByLevel;
    std::map<std::string, std::string> tablesByCaseSlot;

private:
    void AddBuildings(const std::vector<BuildingTemplateRaw>& templates);

    std::vector<Rule> rules;
};

} // namespace vantor
