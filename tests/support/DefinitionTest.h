/*
 * Puts a small fixed definition in place of the game's, so that a test can work out its numbers by
 * hand. The constructor builds the provider and publishes the document; a test that needs other
 * values changes a copy from Document and passes it to Use. The shorthands at the end build
 * numbers and read incomes from the current definition.
 */
#pragma once

#include "core/definition/Config.h"
#include "core/definition/ConfigData.h"
#include "core/definition/ConfigProviderManager.h"
#include "support/SceneTest.h"

namespace vantor {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// number's type. It makes failures readable.
inline void PrintTo(const BigNumberModel& number, std::ostream* out)
{
    *out << number.Serialize();
}

/// Publishes the built-in definition with three plain buildings, so that no test depends on the shipped balance.
class DefinitionTest : public SceneTest {
protected:
    static constexpr int Centre = 0;
    static constexpr int Salon = 2;
    static constexpr int Boutique = 6;

    DefinitionTest()
    {
        // The provider must exist before Use reaches for its instance.
        Build(R"({"ConfigProviderManager": {}})");
        Use(Document());
    }

    static ConfigData Document()
    {
        // All three share their income, costs and time, so a difference between them comes from
        // the template or the category.
        const auto building = [](const char* name, int templateID, EBuildingCategory tier) {
            return BuildingTemplateRaw{.ID = name,
                                       .TemplateID = templateID,
                                       .Category = tier,
                                       .Income = "10",
                                       .ProductionTime = 8,
                                       .MakeoverCost = "20",
                                       .StaffCost = "4",
                                       .StaffActivationCost = "77"};
        };
        ConfigData document;
        document.buildings = {building("command_centre", Centre, EBuildingCategory::Administration),
                              building("salon", Salon, EBuildingCategory::Beauty),
                              building("boutique", Boutique, EBuildingCategory::Fashion)};
        return document;
    }

    static void Use(ConfigData document)
    {
        ConfigProviderManager::Instance().BaseConfig.Set(std::make_shared<Config>(std::move(document)));
    }

    static BigNumberModel Big(std::int64_t value) { return {value, 0}; }

    /// With one makeover point and no fame: 10 without perks.
    static BigNumberModel Income(int templateID, bool away = false)
    {
        return CurrentConfig().GetBuildingIncome(templateID, 1, 1, {}, 0, false, away);
    }
};

} // namespace vantor
