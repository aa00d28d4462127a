/*
 * Shows the open offer in a popup and passes the purchase on to the manager. The popup arrives
 * through the queue of UIBasicActions, fills itself from the manager's current offer and its fixed
 * amounts, and then refreshes the countdown until it closes. Entry and exit are each reported with
 * the offer's times, so the exit report has to come before a purchase resets them.
 */
#include "core/time/TimeManager.h"
#include "core/time/TranslatedTimeFormat.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"
#include "shop/offers/SpecialOffersManager.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIBasicActions.h"
#include "ui/controls/CommonSprite.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"

#include <algorithm>

namespace vantor {
namespace {

// Needs a current offer, which both callers check for. The time to the end turns negative once the
// offer has run out.
Json OfferTimes(const SpecialOffersManager& offers)
{
    const DateTime now = TimeManager::GetNow();
    const auto minutes = [](TimeSpan span) { return SaturatingCast<int>(span.TotalMinutes()); };
    return Json::Object(
        {{"vq_SpecialOfferID", offers.ActualSpecialOffer->ID},
         {"vq_SpecialOfferActiveDeltaTime", minutes(now - CurrentModel().SpecialOfferLastStart.Value())},
         {"vq_SpecialOfferEndDeltaTime", minutes(offers.EndOfOffer() - now)}});
}

} // namespace

class SpecialOffersPresenter final : public PopupOf<EPopupsType::SpecialOffersPopup> {
public:
    void FillPopup();
    void Expose(Bindings& bindings) override;

private:
    void OnHide() override;

    void ShowMain(const SpecialOfferData& offer, const OfferRewards& rewards) const;
    void ShowExtras(const SpecialOfferData& offer, const OfferRewards& rewards) const;
    void ShowTimeLeft() const;
    void OnBuyButtonClick();

    Ref<Text> headerText, subheaderText, mainOfferText, visulaOfferText, promoText, timerText, priceText;
    Ref<Image> mainSprite, visualSprite;
    Ref<Node> VisualSO;
    /// Each has a Picture and an Amount.
    std::vector<Ref<Node>> extraSlots;
    // Keyed by main reward. A type without an entry leaves the price text as it was.
    std::map<ESpecialOfferMainType, std::string> prices;
};

VANTOR_COMPONENT(SpecialOffersPresenter);

void SpecialOffersPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(headerText, subheaderText, mainOfferText, visulaOfferText, promoText, timerText, priceText,
                  mainSprite, visualSprite, VisualSO, extraSlots, prices);
    EXPOSE_METHODS(OnBuyButtonClick);
}

void SpecialOffersPresenter::FillPopup()
{
    SpecialOffersManager& offers = SpecialOffersManager::Instance();
    // The offer is tested before TryOpen, so the popup does not open for nothing. An active offer
    // also means that ActualSpecialOffer is set, which the lines below depend on.
    if (!offers.isActiveSpecialOffer || !TryOpen())
        return;
    // OnHide measures from here how long the window was open.
    CurrentModel().DeltaDNAParam.SpecialOfferWindowActivateTime = TimeManager::GetNow();
    PlaySound(ECommonSounds::SpecialOfferAppearSound);
    const SpecialOfferData& offer = *offers.ActualSpecialOffer;
    ShowMain(offer, offers.RewardsOf(offer));
    ShowExtras(offer, offers.RewardsOf(offer));
    // Drawn once now, so that the timer is right before the first repeat.
    ShowTimeLeft();
    InvokeRepeating(0.25f, 0.25f, [this] { ShowTimeLeft(); });
    DeltaDNAManager::RecordEvent("vq_SpecialOfferEnter", OfferTimes(offers));
}

void SpecialOffersPresenter::ShowMain(const SpecialOfferData& offer, const OfferRewards& rewards) const
{
    const ESpecialOfferMainType type = offer.MainOffer.TypeRaw;
    headerText->Set(GetTextOrReturnKeyFromLockit(offer.NameID));
    subheaderText->Set(GetTextOrReturnKeyFromLockit(offer.DescriptionID));
    mainOfferText->Set(GetFormattedTextOrReturnKeyFromLockit(offer.MainOffer.TextID, rewards.mainAmount.ToString()));
    mainSprite->sprite = CommonSprite::For(type);
    // Discount is a fraction, and the g format drops trailing zeros: 0.25 shows as -25% and 0.125
    // as -12.5%.
    promoText->Set(fmt::format("-{:g}%", offer.Discount * 100));
    if (prices.contains(type))
        priceText->Set(prices.at(type));

    VisualSO->SetActive(offer.VisualReward.Type != ESpecialOfferVisualType::None);
    if (VisualSO->IsActive()) {
        visualSprite->sprite = CommonSprite::For(offer.VisualReward.Type);
        visulaOfferText->Set(GetTextOrReturnKeyFromLockit(offer.VisualReward.TextID));
    }
}

void SpecialOffersPresenter::ShowExtras(const SpecialOfferData& offer, const OfferRewards& rewards) const
{
    // Slots beyond the last extra are hidden. Extras beyond the last slot are not shown, though a
    // purchase still grants them. One index serves both lists because Derive adds one reward for
    // each extra.
    for (std::size_t i = 0; i < extraSlots.size(); ++i) {
        Node& slot = *extraSlots[i];
        slot.SetActive(i < rewards.extras.size());
        if (!slot.IsActive())
            continue;
        slot.At("Picture").Require<Image>().sprite = CommonSprite::For(offer.ExtraRewards[i].TypeRaw);
        slot.At("Amount").Require<Text>().Set(rewards.extras[i].ToString());
    }
}

void SpecialOffersPresenter::ShowTimeLeft() const
{
    const TimeSpan left = SpecialOffersManager::Instance().EndOfOffer() - TimeManager::GetNow();
    // The offer can run out while the popup is open, and the timer then stays at zero.
    timerText->Set(TranslatedTimeFormat::HMS(std::max(left, TimeSpan())));
}

void SpecialOffersPresenter::OnBuyButtonClick()
{
    // A click that arrives when the popup is not active must not buy anything.
    if (!IsActive)
        return;
    // The visit is reported first, while the offer still has its times.
    HidePopup();
    SpecialOffersManager::Instance().BuySpecialOffer();
}

void SpecialOffersPresenter::OnHide()
{
    // The exit event carries the same times as the entry event, plus the seconds that the window
    // was open. Close below runs even when there is no offer to report.
    if (const SpecialOffersManager& offers = SpecialOffersManager::Instance(); offers.ActualSpecialOffer) {
        const TimeSpan open = TimeManager::GetNow() - CurrentModel().DeltaDNAParam.SpecialOfferWindowActivateTime;
        Json event = OfferTimes(offers);
        event.Set("vq_SpecialOfferWindowTime", SaturatingCast<int>(open.TotalSeconds()));
        DeltaDNAManager::RecordEvent("vq_SpecialOfferExit", std::move(event));
    }
    Close();
}

void UIBasicActions::AddSpecialOfferToQueue()
{
    // Only the call is queued, so the tests in ShowSpecialOffer are made when its turn comes, not
    // now.
    Enqueue({SpecialOffersPresenter::Type}, [this] { ShowSpecialOffer(); });
}

void UIBasicActions::ShowSpecialOffer()
{
    if (CurrentModel().IsAfterTutorial.Value() && SpecialOffersManager::Instance().activateSpecialOffer)
        Open<SpecialOffersPresenter>();
}

} // namespace vantor
