/*
 * Reads the shop's rows from the definition and answers what is for sale, at what price and with
 * what effect. A Shop holds its own copy of the rows, while balances, case counts and the running
 * deal are read from the current model at each call, so the answers follow the player. The income
 * multiplier lives in the perk configuration and not in the Shop, which is why const methods can
 * raise it.
 */
#include "shop/catalogue/Shop.h"

#include "core/definition/ConfigData.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "model/ModelManager.h"
#include "model/perks/PerkConfig.h"
#include "model/perks/PerkFactory.h"
#include "services/analytics/DeltaDNAManager.h"

#include <algorithm>

namespace vantor {
namespace {

// Stands in when the definition has no price for the first case.
constexpr std::string_view baseVanityPriceLvl1 = "100 K";
constexpr TimeSpan MultiplierDuration = TimeSpan::FromDays(99999);

// The pointer leads into the given vector, so it is valid only while that vector lives unchanged.
const ShopItem* FindType(const std::vector<ShopItem>& items, EShopItemType type)
{
    const auto found = std::ranges::find(items, type, &ShopItem::itemType);
    return found == items.end() ? nullptr : &*found;
}

PerkPtr MultiplierPerk()
{
    return PerkConfig::Current() ? PerkConfig::Current()->FindPerk(EPerkName::GlobalMultiplier) : nullptr;
}

} // namespace

bool ShopItem::Affordable() const
{
    return price.PlayerHasEnoughToAfford(CurrentModel().SoftCurrency.Value(), CurrentModel().HardCurrency.Value());
}

// Counts from Vanity_Case_1, so the four cases must stay consecutive in the enum. Vanity_Case_3 is
// 2 places on and gives 2 + 1 = 3; types before the first case or after the fourth give 0.
int ShopItem::CaseLevel() const
{
    const int level = static_cast<int>(itemType) - static_cast<int>(EShopItemType::Vanity_Case_1) + 1;
    return level >= 1 && itemType <= EShopItemType::Vanity_Case_4 ? level : 0;
}

Shop::Shop() : Shop(CurrentConfig().Data()) {}

Shop::Shop(const ConfigData& data)
{
    for (const ShopItemRaw& row : data.shop) {
        items.push_back({row});
        if (row.itemType == EShopItemType::Vanity_Case_1)
            BasePriceForVanityCase = row.price.PriceRaw;
    }
}

std::vector<ShopItem> Shop::RowsOf(EShopCategory category) const
{
    std::vector<ShopItem> rows = items;
    std::erase_if(rows, [category](const ShopItem& item) { return item.shopCategory != category; });
    return rows;
}

std::vector<ShopItem> Shop::GetItems(EShopCategory category) const
{
    std::vector<ShopItem> rows = RowsOf(category);
    if (category != EShopCategory::HardCurrency_SaleBrandDeal)
        return rows;

    const std::vector<ShopItem> normalPacks = RowsOf(EShopCategory::HardCurrency);
    for (ShopItem& pack : rows) {
        // A sale pack of 1300 beside a normal one of 1000 gets an increase of 300. Without a
        // normal pack of its type the increase stays 0.
        if (const ShopItem* normal = FindType(normalPacks, pack.itemType))
            pack.increaseAmount = pack.amount - normal->amount;
        else
            Log::Warning("Cannot calculate hc amount increase when sale is active, for item :{}",
                         NameOf(pack.itemType));
    }
    return rows.empty() ? normalPacks : rows;
}

EShopCategory Shop::GemCategory()
{
    return CurrentModel().GetActiveBrandDeal() == EBrandDealType::Sale ? EShopCategory::HardCurrency_SaleBrandDeal
                                                                       : EShopCategory::HardCurrency;
}

// Multiplies once for each purchase counted: after two, a base of 100 K has become a hundred times
// that.
BigNumberModel Shop::CalculatePriceForVanityCaseLvl1() const
{
    BigNumberModel price(BasePriceForVanityCase.empty() ? baseVanityPriceLvl1 : BasePriceForVanityCase);
    for (int i = 0; i < CurrentModel().VanityCaseLv1PriceCounter.Value(); ++i)
        price = price * BigNumberModel(10, 0);
    return price;
}

int Shop::GetGlobalIncomePerk()
{
    const PerkPtr perk = MultiplierPerk();
    return perk ? SaturatingCast<int>(perk->IncomeValueMultiplier) : 1;
}

void Shop::IncreaseGlobalMultiplier() const
{
    if (const PerkPtr bought = MultiplierPerk()) {
        // Adds to the perk and does not multiply it. The first purchase creates the perk at 3, so
        // the next ones make it 6 and 9; the 1 shown before stands for having no perk.
        bought->IncomeValueMultiplier += GLOBAL_MULTIPLIER_VALUE;
        PerkConfig::Current()->UpdatePerks();
    } else {
        const PerkPtr perk = PerkFactory::CreateIncomePerk(GLOBAL_MULTIPLIER_VALUE, MultiplierDuration);
        perk->PerkName = EPerkName::GlobalMultiplier;
        perk->ConcerningType = EConcerningType::All;
        PerkConfig::Publish({perk});
    }
    BoostAnimationRequested.Raise();
}

void Shop::CollectGemPack(EShopItemType pack) const
{
    const std::vector<ShopItem> offered = GetItems(GemCategory());
    // The current offer goes first, so a sale pack pays its sale amount. A pack that is no longer
    // in that offer, as when the deal has ended, is still found among all rows.
    if (const ShopItem* row = FindType(FindType(offered, pack) ? offered : items, pack))
        CurrentModel().HardCurrency += row->amount;
    else
        Log::Error("The definition has no gem pack {}", NameOf(pack));
}

// The visit's time goes into the model and the source and gem balance into the event, so call it
// when gems are put before the player.
void ReportGemStoreVisit(std::string_view source)
{
    IModel& model = CurrentModel();
    model.DeltaDNAParam.HCStoreActiveTime = TimeManager::GetNow();
    DeltaDNAManager::RecordEvent("vq_StoreHCEnter",
                                 {{"vq_StoreHcSource", source}, {"vq_HcBalance", model.HardCurrency.Value()}});
}

} // namespace vantor
