/*
 * Shows one shop item as a card and turns presses on it into purchases. Bind stores the item and
 * subscribes to what can change it; Refresh then rebuilds the whole card from the current model,
 * with BindUpgrade, BindCase or BindGemPack replacing the general texts. The result lands in
 * IsActionEnabled, which chooses the skin and decides whether ClickedAction buys or only sounds an
 * error. A press runs two routines side by side, Press for the animation and Buy for the purchase.
 */
#include "shop/catalogue/ShopItemPresenter.h"

#include "core/definition/IConfig.h"
#include "engine/base/Log.h"
#include "engine/reactive/Stream.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "model/ModelManager.h"
#include "model/upgrades/UpgradesHelper.h"
#include "shop/catalogue/ShopItemSkinSelector.h"
#include "shop/catalogue/ShopPurchases.h"
#include "tutorial/highlights/TutorialComponent.h"
#include "ui/art/ResourcesManager.h"
#include "ui/controls/TappableComponent.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

using enum EShopItemType;

constexpr float AlternateAngle = 54;

// Also serves as the list of known types: GetLocaleKeyForItemDesc gives a type found here an empty
// description without a warning.
const std::map<EShopItemType, std::string> TitleKeys{
    {Cash_Bonus, "HEADER_UPGRADE_CASH"},
    {Fame_Bonus, "HEADER_UPGRADE_FAME"},
    {GemsPack_1, "NAME_PACK_HC_1"},
    {GemsPack_2, "NAME_PACK_HC_2"},
    {GemsPack_3, "NAME_PACK_HC_3"},
    {GemsPack_4, "NAME_PACK_HC_4"},
    {GemsPack_5, "NAME_PACK_HC_5"},
    {Global_Multiplier, "HEADER_UPGRADE_MULTIPLIER"},
    {Time_Skip_4H, "HEADER_UPGRADE_TIMESKIP_4H"},
    {Time_Skip_24H, "HEADER_UPGRADE_TIMESKIP_24H"},
    {Time_Skip_7D, "HEADER_UPGRADE_TIMESKIP_7D"},
    {Vanity_Case_1, "NAME_CHEST_1"},
    {Vanity_Case_2, "NAME_CHEST_2"},
    {Vanity_Case_3, "NAME_CHEST_3"},
    {Vanity_Case_4, "NAME_CHEST_4"},
};

const std::map<EShopItemType, std::string> TutorialTags{
    {Cash_Bonus, "CashUpgrade"}, {Fame_Bonus, "FameUpgrade"}, {Vanity_Case_1, "VanityCase"}};

std::string GetLocaleKeyForItemName(EShopItemType type)
{
    if (TitleKeys.contains(type))
        return TitleKeys.at(type);
    Log::Warning("Special locale threat of `{}`", NameOf(type));
    return NameOf(type);
}

/// An upgrade is described by its next step instead.
std::string GetLocaleKeyForItemDesc(const ShopItem& item)
{
    switch (item.itemType) {
    case Global_Multiplier:
        return GetFormattedTextFromLockit("DES_UPGRADE_MULTIPLIER", Shop::GLOBAL_MULTIPLIER_VALUE) + "\n" +
               GetFormattedTextFromLockit("DES_UPGRADE_MULTIPLIER_CURRENT", Shop::GetGlobalIncomePerk());
    case Time_Skip_4H:
    case Time_Skip_24H: return GetFormattedTextFromLockit("DES_UPGRADE_TIME", item.amount);
    // The amount is in hours, so 168 is shown as 7 days.
    case Time_Skip_7D: return GetFormattedTextFromLockit("DES_UPGRADE_TIME_DAYS", item.amount / 24);
    case Vanity_Case_2: return GetTextFromLockit("DES_CHEST_GUARANTEED_RARE_SINGLE");
    case Vanity_Case_3: return GetTextFromLockit("DES_CHEST_GUARANTEED_RARE_LEGENDARY_SINGLE");
    case Vanity_Case_4: return GetTextFromLockit("DES_CHEST_GUARANTEED_RARE_LEGENDARY_KEYS_MULTIPLE");
    default: break;
    }
    if (TitleKeys.contains(item.itemType))
        return "";
    Log::Warning("Spacial locale threat of `{}`", NameOf(item.itemType));
    return NameOf(item.itemType);
}

// Fame is tested before time, so a perk that has both gets the fame icon.
ECashBonusType IconOf(const PerkModel& perk)
{
    return perk.Has(EPerkType::Fame)   ? ECashBonusType::FameEffectivness
           : perk.Has(EPerkType::Time) ? ECashBonusType::ProductionTimeReduce
                                       : ECashBonusType::ProfitsMultiplier;
}

// Parts are optional: a card that lacks one is passed over.
void Show(Ref<Node> part, bool shown)
{
    if (part)
        part->SetActive(shown);
}

/// A label shows together with the plate that it stands on.
void ShowOnPlate(Ref<Text> label, const std::string& text, bool shown = true)
{
    if (!label)
        return;
    label->Set(text);
    // The parent is switched and not the label, so no empty plate is left behind.
    label->GetNode().Parent()->SetActive(shown);
}

} // namespace

VANTOR_COMPONENT(ShopItemPresenter);

void ShopItemPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(titleLabel, descriptionLabel, priceLabel, counterLabel, hcCountInOfferLabel, hcCountInOfferLabel_2,
                  hcIncreaseLabel, itemImage, top, middle, bottom, rays, saleBadge, blueRibbon, pinkRibbon,
                  disabledHeader, disabledMid, disabledFooter, padlock, buyUpgradeParticle, tappableArea);
    EXPOSE_METHODS(ClickedAction);
}

// An upgrade is bought again and again while its card is held.
void ShopItemPresenter::Bind(std::shared_ptr<const Shop> from, ShopItem shown, ShopItemSkinSelector& skins)
{
    shop = std::move(from);
    item = std::move(shown);
    selector = skins;
    GetNode().name = NameOf(item.itemType);
    if (TutorialTags.contains(item.itemType))
        TutorialComponent::TagInPopup(itemImage->GetNode(), TutorialTags.at(item.itemType));
    // An upgrade is bought through tappableArea, so its button is switched off; otherwise one
    // press could count twice.
    GetNode().Require<Button>().SetEnabled(!item.IsUpgrade());
    if (item.IsUpgrade()) {
        tappableArea->SetEnabled(true);
        Watch(tappableArea->PinnedEvent, [this] { ClickedAction(); });
    }
    // A card follows what any other purchase changes.
    Watch(Changes(CurrentModel().SoftCurrency), [this] { Refresh(); });
    if (item.CaseLevel())
        Watch(Changes(*CurrentModel().GetCountOfBoxes(item.CaseLevel())), [this] { Refresh(); });
    // The subscriptions above report changes, so the first state of the card is drawn by this
    // direct call.
    Refresh();
    StartRoutine(PopIn());
}

// The goods share one large page, which is asked for while the cards are still hidden. Created as they grow, in the
// frames that bring the new glyphs of their texts, it made one of those the longest of the shop's opening.
auto ShopItemPresenter::ShowPicture()
{
    return Guard([this](const Sprite& picture) {
        itemImage->sprite = picture;
        picture.Prefetch();
    });
}

// Can run at any time and as often as needed, since it sets the card anew from the model. The
// order matters: the general texts come first, because the Bind methods overwrite them, and
// SetupView comes after IsActionEnabled, which it reads.
void ShopItemPresenter::Refresh()
{
    titleLabel->Set(GetTextFromLockit(GetLocaleKeyForItemName(item.itemType)));
    descriptionLabel->Set(GetLocaleKeyForItemDesc(item));
    priceLabel->Set(item.price.ToString());
    // The cash upgrade takes its picture from BindUpgrade. Loading one here as well would let two
    // requests compete for the same image.
    if (item.itemType != Cash_Bonus)
        ResourcesManager::Instance().LoadShopItem(item.itemType, ShowPicture());
    if (item.IsGemPack())
        BindGemPack();

    // Goods that are neither upgrade nor case are always enabled, even when the player cannot pay
    // for them.
    IsActionEnabled = item.IsUpgrade() ? BindUpgrade() : !item.CaseLevel() || BindCase();
    SetupView(selector->GetForName(IsActionEnabled ? item.skinName : "Sand"));
    // Follows SetupView, because it replaces the three plates and the description colour that the
    // skin has just set.
    if (!IsActionEnabled)
        ShowDisabled();
}

// The cash upgrade always shows its price. The fame upgrade shows the free text once it can be
// activated, and before that what it requires.
bool ShopItemPresenter::BindUpgrade()
{
    const bool cash = item.itemType == Cash_Bonus;
    const Upgrade next = UpgradesHelper::GetNextUpgrade(cash ? Rule::EUpgradeType::SC : Rule::EUpgradeType::Fame);
    if (cash)
        ResourcesManager::Instance().LoadCashBonusIcon(IconOf(*next.Perk), ShowPicture());
    descriptionLabel->Set(next.Perk->ToGentleString());
    priceLabel->Set(cash                 ? next.Price.ToString()
                    : next.CanActivate() ? GetTextFromLockit("GEN_PRICE_FREE")
                                         : next.Requirement.ToString());
    return next.CanActivate();
}

// Fills in a case's price and counts, and returns whether it can be tapped. The first case needs
// one in hand or enough cash. The others are enabled unless the tutorial bars them, whether or not
// the player can afford them.
bool ShopItemPresenter::BindCase()
{
    const int level = item.CaseLevel();
    const int held = CurrentModel().GetCountOfBoxes(level)->Value();
    // The row's price gives way to the current cash price before the label and Affordable use it.
    if (level == 1)
        item.price = {shop->CalculatePriceForVanityCaseLvl1().ToString(), ECurrency::SoftCurrency};
    const bool barred = level > 1 && CurrentModel().ActualTutorialStep == BOX_DISABLED_ON_TUTORIAL_STEP;

    // A barred case shows its price even when the player holds one, because it cannot be opened
    // now.
    priceLabel->Set(held > 0 && !barred ? GetTextFromLockit("GEN_PRICE_FREE") : item.price.ToString());
    ShowOnPlate(counterLabel, std::to_string(held), held > 0);
    ShowOnPlate(
        hcCountInOfferLabel,
        GetFormattedTextFromLockit("DES_REWARDS_NUMBER", CurrentConfig().GetLootTablesForVanityCase(level).size()));
    return level == 1 ? held > 0 || item.Affordable() : !barred;
}

void ShopItemPresenter::BindGemPack()
{
    ShowOnPlate(hcCountInOfferLabel_2, std::to_string(item.amount));
    ShowOnPlate(hcIncreaseLabel,
                fmt::format("<sprite name=hc> {} {}", item.increaseAmount, GetTextFromLockit("GEN_FREE_ALL_CAPS")),
                item.increaseAmount != 0);
}

void ShopItemPresenter::SetupView(const ShopItemSkinPreset& skin)
{
    top->sprite = skin.TopSprite;
    middle->sprite = skin.MiddleSprite;
    bottom->sprite = skin.BottomSprite;
    titleLabel->color = skin.HeaderColor;
    descriptionLabel->color = skin.DescColor;
    priceLabel->color = skin.PriceColor;
    itemImage->GetNode().SetRotation(skin.AlternateRotation ? AlternateAngle : 0);
    itemImage->desaturated = !IsActionEnabled;
    Show(padlock, !IsActionEnabled);
    Show(rays, skin.ShowRays && IsActionEnabled);
    Show(saleBadge, skin.IsSale);
    Show(blueRibbon, item.isBestValue);
    Show(pinkRibbon, item.isPopular);
}

void ShopItemPresenter::ShowDisabled()
{
    top->sprite = disabledHeader;
    middle->sprite = disabledMid;
    bottom->sprite = disabledFooter;
    descriptionLabel->color = Color::Hex(0xe4e0ec);
}

// Some entries may be null, since a card need not have each of these labels.
std::vector<Ref<Text>> ShopItemPresenter::Texts() const
{
    return {titleLabel,          descriptionLabel,      priceLabel,     counterLabel,
            hcCountInOfferLabel, hcCountInOfferLabel_2, hcIncreaseLabel};
}

void ShopItemPresenter::ClickedAction()
{
    if (!IsActionEnabled) {
        PlaySound(ECommonSounds::ErrorSound);
        return;
    }
    // Only the animation restarts. Each tap starts its own Buy and leaves earlier ones running, so
    // quick taps are not lost. The Refresh at the end of a stopped Press is made up by the last
    // one.
    pressing.Stop();
    pressing = StartRoutine(Press());
    StartRoutine(Buy());
}

Routine ShopItemPresenter::PopIn()
{
    // The card stays hidden for a tenth of a second, in which the picture requested by Refresh can
    // arrive.
    top->GetNode().SetScale(0);
    co_await Tween::Wait(0.1f);
    co_await Tween::ScaleTo(top->GetNode(), 1.f, 0.5f, Easing::BackHalfOut);
}

Routine ShopItemPresenter::Press()
{
    using namespace Tween;
    Node& card = top->GetNode();
    Node& picture = itemImage->GetNode();
    // Switching the particles off and on again restarts them when an upgrade is bought repeatedly.
    // For other goods they stay off.
    Show(buyUpgradeParticle, false);
    Show(buyUpgradeParticle, item.IsUpgrade());
    // Both chains take 0.55 s, 0.1 + 0.45 for the card and 0.1 + 0.1 + 0.35 for the picture, so
    // they come to rest together before the card is redrawn.
    co_await Parallel(
        Chain(ScaleTo(card, 1.07f, 0.1f, Easing::CircIn), ScaleTo(card, 1.f, 0.45f, Easing::CircOut)),
        Chain(Wait(0.1f), ScaleTo(picture, 1.4f, 0.1f, Easing::SineIn), ScaleTo(picture, 1.f, 0.35f, Easing::SineOut)));
    Refresh();
}

// Upgrades are bought at once, because a held card repeats them. Other goods wait 0.2 or 0.4 s, so
// that the press is seen before the purchase takes effect.
Routine ShopItemPresenter::Buy()
{
    using namespace ShopPurchases;
    if (item.IsUpgrade()) {
        ProcessUpgradeClick(item, GetNode());
    } else if (item.CaseLevel()) {
        co_await Seconds(0.2f);
        DecideWhatToDoWithVanityCasesOnClick(item);
        Refresh();
    } else if (item.IsGemPack()) {
        co_await Seconds(0.4f);
        BuyGemPack(item);
        PlaySound(ECommonSounds::HardCurrencyGatheringSound);
    } else if (item.IsTimeSkip() || item.itemType == Global_Multiplier) {
        // The sound is chosen by the balance at the moment of the tap, before the delay.
        PlaySound(item.Affordable() ? ECommonSounds::BuyingUpgradeSound : ECommonSounds::ButtonClickSound);
        co_await Seconds(0.4f);
        (item.IsTimeSkip() ? SkipTime : ProcessUpgradeGlobalMultiplier)(*shop, item, GetNode());
        // The subscriptions in Bind cover cash and case counts only, so a new multiplier needs
        // this call to reach the description at once.
        Refresh();
    }
}

} // namespace vantor
