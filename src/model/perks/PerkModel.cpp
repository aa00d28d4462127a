/*
 * Renders a perk as one line of text for the log, with a helper for each part that needs more than
 * a plain value.
 */
#include "model/perks/PerkModel.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <cmath>

namespace vantor {
namespace {

std::string EffectsText(const PerkModel& perk)
{
    std::vector<std::string> names;
    // `None` has no bits, so `Has` is false for it and it never joins the list.
    for (const EPerkType effect : ValuesOf<EPerkType>())
        if (perk.Has(effect))
            names.push_back(NameOf(effect));
    return names.empty() ? NameOf(EPerkType::None) : Join(names, ", ");
}

std::string BuildingsText(const std::vector<int>& templateIDs)
{
    std::string text;
    // Templates 3 and 5 give " {3}, {5}"; the leading space parts them from the concerning type.
    for (const int templateID : templateIDs)
        text += fmt::format("{} {{{}}}", text.empty() ? "" : ",", templateID);
    return text;
}

std::string ExpiryText(DateTime expiry)
{
    // The greatest date marks a perk without an end.
    if (expiry == DateTime::Max())
        return "infinity";
    const TimeSpan time = expiry.TimeOfDay();
    return fmt::format("to {:02}.{:02}.{:04} {:02}:{:02}:{:02}", expiry.Day(), expiry.Month(), expiry.Year(),
                       time.Hours(), time.Minutes(), time.Seconds());
}

} // namespace

std::string PerkModel::ToString() const
{
    return fmt::format(
        "Type: {} | income multiplier {}, production time reduce {}%, perk concerning {}{}. Perk works {}",
        EffectsText(*this), IncomeValueMultiplier, ProductionTimeReduce * 100, NameOf(ConcerningType),
        BuildingsText(BuildingsConcerned), ExpiryText(ExpireTime));
}

} // namespace vantor
