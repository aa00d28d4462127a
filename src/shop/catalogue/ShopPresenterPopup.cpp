/*
 * Shows the shop's cards for one category and rebuilds them when the category changes. Requests
 * from ShopShopPopup, clicks on a tab through ShowTab and the sale watch set in OnCreate all end
 * in InitializeWithCategory, which makes a new Shop and then the cards from it. CurrShopCategory
 * may hold a variant such as HardCurrency_SaleBrandDeal, so it is mapped to its tab before it is
 * compared with one or used for a header.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/ScrollView.h"
#include "model/ModelManager.h"
#include "shop/catalogue/ShopItemPresenter.h"
#include "shop/catalogue/ShopItemSkinSelector.h"
#include "shop/catalogue/ShopTabs.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/layout/ShapeAhead.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"

namespace vantor {
namespace {

/// More blocks than this are narrower, and scroll when they still do not fit.
constexpr int BlocksThatFit = 4;

// Keyed by tab: a variant such as Upgrades_BoostPromotions has no entry, and at() throws for it,
// so the category must be mapped first.
const std::map<EShopCategory, std::string_view> CategoryToHeader{
    {EShopCategory::Chests, "HEADER_SHOP_CHEST"},
    {EShopCategory::HardCurrency, "HEADER_SHOP_HC"},
    {EShopCategory::Upgrades, "HEADER_SHOP_UPGRADES"},
};

} // namespace

/// The shop's three tabs, and the ribbon that confirms a multiplier or a time skip.
class ShopPresenterPopup final : public PopupOf<EPopupsType::Shop> {
public:
    /// With `allowClose`, asking for the tab that shows closes the shop.
    void InitializeWithCategory(EShopCategory category, bool allowClose);
    void OpenWithoutAnimation() const { GetNode().Require<Animator>().Play("shown"); }
    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void ShowTab(EShopCategory category);
    void MakeCards();
    void ShowRibbon(const std::string& text, bool boost) const;
    void ClickedCloseRibbon() { animator_Ribbon->SetActive(false); }

    Ref<Text> PopupTile;
    /// The mark of each tab while it is chosen.
    std::map<EShopCategory, Ref<Node>> tabs;
    Ref<ScrollView> scrollRect;
    Ref<Node> containerParent;
    Prefab bigCard, smallCard, smallCardsRow;
    // The width that each block gets when there are more than BlocksThatFit.
    float narrowBlockWidth = 0;
    Ref<Node> animator_Ribbon;
    Ref<Text> animator_ribbon_text;
    Ref<Node> centralImage_Boost, centralImage_Timer;
    Ref<Node> circLeft, circCenter, circRight;
    Ref<Node> buildingShow_center;

    // The shaping of the current cards' texts. MakeCards stops it before it starts the next, since
    // the earlier run was given texts of cards that have been destroyed.
    RoutineHandle shaping;

    EShopCategory CurrShopCategory = EShopCategory::None;
    std::shared_ptr<Shop> shop;
};

VANTOR_COMPONENT(ShopPresenterPopup);

void ShopPresenterPopup::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(PopupTile, tabs, scrollRect, containerParent, bigCard, smallCard, smallCardsRow, narrowBlockWidth,
                  animator_Ribbon, animator_ribbon_text, centralImage_Boost, centralImage_Timer, circLeft, circCenter,
                  circRight, buildingShow_center);
    EXPOSE_METHODS(ShowTab, ClickedCloseRibbon);
}

void ShopPresenterPopup::OnCreate()
{
    BasePopupPresenter::OnCreate();
    const auto onSale = Observe(CurrentModel().ActiveBrandDealType).Select([](EBrandDealType deal) {
        return deal == EBrandDealType::Sale;
    });
    // Distinct drops changes of deal that leave the sale as it was, and Skip(1) passes over the
    // first value, so the tab is rebuilt when a sale starts or ends later. The rebuild passes
    // false for allowClose, because true would close the tab that shows.
    Watch(onSale.Distinct().Skip(1), [this] {
        if (MapExtendedShopCategoryToBasicShopCategory(CurrShopCategory) == EShopCategory::HardCurrency)
            InitializeWithCategory(EShopCategory::HardCurrency, false);
    });
}

void ShopPresenterPopup::OnDisable()
{
    // The manager may already be gone when the popup is disabled, so it is looked up and checked
    // for null.
    if (UIManager* ui = UIManager::FindInstance())
        ui->ActiveShopPopup.Set(EShopCategory::None);
}

void ShopPresenterPopup::ShowTab(EShopCategory category)
{
    // A click on the tab that already shows keeps its cards: with Upgrades_BoostPromotions
    // current, Upgrades maps to the same tab and nothing is rebuilt.
    if (category != MapExtendedShopCategoryToBasicShopCategory(CurrShopCategory))
        InitializeWithCategory(category, false);
}

void ShopPresenterPopup::InitializeWithCategory(EShopCategory category, bool allowClose)
{
    // Both forms count as the same tab: while HardCurrency_SaleBrandDeal shows, a request for it
    // or for HardCurrency closes the shop. In a new popup the current category is None, so a
    // request for one of the tabs goes on to open it.
    if (allowClose &&
        (category == CurrShopCategory || category == MapExtendedShopCategoryToBasicShopCategory(CurrShopCategory))) {
        HidePopup();
        return;
    }
    PlaySound(ECommonSounds::OpenSectionOfMenuSound);
    // HardCurrency stands for whichever gem category applies now, so it is resolved again at each
    // call. This is what lets the sale watch swap the packs by asking for HardCurrency.
    CurrShopCategory = category == EShopCategory::HardCurrency ? Shop::GemCategory() : category;
    const EShopCategory tab = MapExtendedShopCategoryToBasicShopCategory(CurrShopCategory);
    Open();
    if (tab == EShopCategory::HardCurrency)
        ReportGemStoreVisit("ICON");

    // Must come before MakeCards, which lists this shop's items and binds each card to it.
    shop = std::make_shared<Shop>();
    Watch(shop->SkipTimeRequested,
          [this](int hours) { ShowRibbon(GetFormattedTextFromLockit("DES_UPGRADE_TIME_POP_UP", hours), false); });
    Watch(shop->BoostAnimationRequested, [this] {
        ShowRibbon(GetFormattedTextFromLockit("DES_UPGRADE_MULTIPLIER_POP_UP", Shop::GetGlobalIncomePerk()), true);
    });

    PopupTile->Set(GetTextFromLockit(CategoryToHeader.at(tab)));
    for (const auto& [marked, mark] : tabs)
        mark->SetActive(marked == tab);
    MakeCards();
    // Set after MakeCards, so whoever reacts to the category finds its cards in place.
    UIManager::Instance().ActiveShopPopup.Set(CurrShopCategory);
}

// The multiplier and the time skips have small cards, two to a block.
void ShopPresenterPopup::MakeCards()
{
    for (const auto& old : containerParent->Children())
        old->SetActive(false);
    containerParent->DestroyChildren();

    std::vector<Node*> blocks;
    std::vector<std::vector<Ref<Text>>> cards;
    // Null until the first small card, then the row being filled; a row that holds two gives way
    // to a new one. Four small cards make two blocks. A big card in between does not end the row.
    Node* row = nullptr;
    for (const ShopItem& item : shop->GetItems(CurrShopCategory)) {
        const bool small = item.IsTimeSkip() || item.itemType == EShopItemType::Global_Multiplier;
        if (small && (!row || row->Children().size() == 2))
            row = blocks.emplace_back(&smallCardsRow.Instantiate(*containerParent));
        Node& card = small ? smallCard.Instantiate(*row) : *blocks.emplace_back(&bigCard.Instantiate(*containerParent));
        ShopItemPresenter& presenter = card.Require<ShopItemPresenter>();
        presenter.Bind(shop, item, GetNode().Require<ShopItemSkinSelector>());
        cards.push_back(presenter.Texts());
    }
    // The cards pop in together a moment after they are made. Shaping all their texts in the frame in which they
    // first show made it the longest of the shop's opening, so each card shapes its own in one of the frames before.
    shaping.Stop();
    shaping = StartRoutine(ShapeAhead(std::move(cards)));

    // Blocks are counted, not cards: six small cards are three blocks and keep their width, while
    // five big ones are narrowed.
    const bool many = std::ssize(blocks) > BlocksThatFit;
    for (Node* block : blocks)
        block->SetSize({many ? narrowBlockWidth : block->Size().x, block->Size().y});
    // The scroll view outlives the cards, so it is put back to the start for the new ones.
    scrollRect->SetPosition(0);
    scrollRect->SetEnabled(many);
}

void ShopPresenterPopup::ShowRibbon(const std::string& text, bool boost) const
{
    animator_ribbon_text->Set(text);
    circLeft->SetActive(false);
    circCenter->SetActive(true);
    circRight->SetActive(false);
    buildingShow_center->SetActive(false);
    // Exactly one of the two images is on, and both are set each time because the last ribbon may
    // have been of the other kind.
    centralImage_Boost->SetActive(boost);
    centralImage_Timer->SetActive(!boost);
    // ClickedCloseRibbon leaves the node inactive, so it is switched on before its animation is
    // played.
    animator_Ribbon->SetActive(true);
    animator_Ribbon->Require<Animator>().Play("BuingBoostAnimation");
}

void UIBasicActions::ShopShopPopup(EShopCategory category)
{
    EnqueueOverPopups({ShopPresenterPopup::Type, NameOf(category)}, [this, category] {
        UIManager& ui = UIManager::Instance();
        if (ui.IsRegistered(EPopupsType::Shop))
            return ui.GetPopup<ShopPresenterPopup>()->InitializeWithCategory(category, true);
        // Read before the load, since the list may no longer be registered when the callback runs.
        // The callback plays "shown" after InitializeWithCategory, which calls Open.
        const bool replacesTheList = ui.IsRegistered(EPopupsType::BuildingsListPopup);
        Load<ShopPresenterPopup>([=](ShopPresenterPopup& popup) {
            popup.InitializeWithCategory(category, true);
            if (replacesTheList)
                popup.OpenWithoutAnimation();
        });
    });
}

} // namespace vantor
