#pragma once

#include "core/definition/records/ShopRecords.h"
#include "engine/reactive/Event.h"

namespace vantor {

struct ConfigData;

/// A row of the definition as the shop offers it. The first case's card replaces its price with the current one.
struct ShopItem : ShopItemRaw {
    /// How many more gems a pack on sale has than the normal one.
    int increaseAmount = 0;

    bool Affordable() const;
    /// 1 to 4, and 0 for what is no case.
    int CaseLevel() const;
    bool IsUpgrade() const { return itemType == EShopItemType::Cash_Bonus || itemType == EShopItemType::Fame_Bonus; }
    bool IsGemPack() const { return itemType >= EShopItemType::GemsPack_1 && itemType <= EShopItemType::GemsPack_5; }
    bool IsTimeSkip() const
    {
        return itemType >= EShopItemType::Time_Skip_4H && itemType <= EShopItemType::Time_Skip_7D;
    }
};

/// The catalogue, made afresh from the definition by whoever needs it.
class Shop {
public:
    static constexpr int GLOBAL_MULTIPLIER_VALUE = 3;

    /// Over the current definition.
    Shop();
    explicit Shop(const ConfigData& data);

    Event<int> SkipTimeRequested;
    Event<> BoostAnimationRequested;
    /// The price text of the first case, which is cash whatever its row says.
    std::string BasePriceForVanityCase;

    /// In the definition's order. A sale without rows of its own offers the normal packs.
    std::vector<ShopItem> GetItems(EShopCategory category) const;
    /// The tab of gem packs as it is now: the sale's while that deal runs.
    static EShopCategory GemCategory();

    /// Tenfold for each such case that has been bought.
    BigNumberModel CalculatePriceForVanityCaseLvl1() const;

    /// Runs 1, 3, 6, 9…
    static int GetGlobalIncomePerk();
    void IncreaseGlobalMultiplier() const;
    /// Nothing is charged.
    void CollectGemPack(EShopItemType pack) const;
    void ShowSkipTimeAnim(int hours) const { SkipTimeRequested.Raise(hours); }

private:
    std::vector<ShopItem> RowsOf(EShopCategory category) const;

    std::vector<ShopItem> items;
};

/// Notes and reports that the player is looking at gems for sale.
void ReportGemStoreVisit(std::string_view source);

} // namespace vantor
