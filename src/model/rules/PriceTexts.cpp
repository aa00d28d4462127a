// How prices and upgrades read to the player.
#include "engine/base/Log.h"
#include "model/perks/PerkModel.h"
#include "model/rules/Price.h"
#include "model/upgrades/UpgradeData.h"
#include "ui/localization/Texts.h"

#include <cmath>

namespace vantor {
namespace {

constexpr std::string_view PRICE_FREE = "GEN_PRICE_FREE";

// An empty result means that the currency has no icon, which `PriceInfo::ToString` checks for.
std::string_view IconOf(Rule::EReqCurr currency)
{
    switch (currency) {
    case Rule::EReqCurr::SC: return "<sprite name=sc>";
    case Rule::EReqCurr::HC: return "<sprite name=hc>";
    case Rule::EReqCurr::Fame: return "<sprite name=fame>";
    case Rule::EReqCurr::PC: return "<sprite name=pc>";
    default: return {};
    }
}

/// Halves go to the even neighbour.
std::string WithWholeNumber(std::string_view key, float value)
{
    return GetFormattedTextFromLockit(key, SaturatingCast<int>(std::nearbyint(value)));
}

} // namespace

std::string Price::ToString() const
{
    switch (Currency) {
    // The stored text is parsed and then written out again, so text that is not an amount throws
    // here.
    case ECurrency::SoftCurrency: return GetFormattedTextFromLockit(PRICE_FORMAT, AsBigNumber().ToString(), STR_SC);
    case ECurrency::HardCurrency: return GetFormattedTextFromLockit(PRICE_FORMAT, AsInt(), STR_HC);
    default: return PriceRaw;
    }
}

std::string PriceInfo::ToString() const
{
    // The texts are compared, not the amounts, so only zero as `Serialize` spells it reads as
    // free.
    if (Value == BigNumberModel::Zero.Serialize())
        return GetTextFromLockit(PRICE_FREE);
    const std::string_view icon = IconOf(Currency);
    // Without an icon the raw value is returned and not parsed.
    return icon.empty() ? Value : GetFormattedTextFromLockit(Price::PRICE_FORMAT, Amount().ToString(), icon);
}

std::string PerkModel::ToGentleString() const
{
    // The first positive value decides the text, so a perk with both income and time mentions only
    // income. Income is shown as a factor, while the two fractions below become per cent: 0.15
    // reads as 15.
    if (IncomeValueMultiplier > 0)
        return WithWholeNumber("DES_UPGRADE_1", IncomeValueMultiplier);
    if (ProductionTimeReduce > 0)
        return WithWholeNumber("DES_UPGRADE_2", ProductionTimeReduce * 100);
    if (FameValueMultiplier > 0)
        return WithWholeNumber("DES_UPGRADE_3", FameValueMultiplier * 100);
    // Reached by perks with none of the three effects, such as one that only changes experience.
    Log::Warning("Something gone wrong");
    return "";
}

} // namespace vantor
