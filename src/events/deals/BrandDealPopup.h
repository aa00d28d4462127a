/*
 * Declares a presenter for a brand deal popup, with public calls to fill it and to answer its
 * activate button. The private steps for the header, the panels and the redirection take the deal
 * type as an argument, while the deal on offer and the shop category stay in fields from one call
 * to the next.
 */
#pragma once

#include "events/deals/BrandDealData.h"
#include "shop/EShopCategory.h"
#include "ui/BasePopupPresenter.h"

namespace vantor {

class Button;
class Text;

/// Shows the deal on offer, the bonus that runs, or the wait for the next deal.
class BrandDealPopup final : public PopupOf<EPopupsType::BrandDealPopup> {
public:
    void FillPopup();
    void ClickActivate();

    void Expose(Bindings& bindings) override;

private:
    using TimeFormat = std::string (*)(TimeSpan);

    void OnHide() override;

    void ShowState();
    void SetupHeader(EBrandDealType shown);
    void SetupPanels(EBrandDealType shown, bool bonusRuns);
    void SetupRedirection(EBrandDealType running);
    void RefreshActivateButton();
    // The format is a plain function pointer, so a lambda passed here must not capture anything.
    void ShowCountdown(const std::string& key, DateTime to, Ref<Text> label, TimeFormat format);
    void Redirect();

    Ref<Text> DontMissLabel, DealNameLabel, DealDescriptionLabel, ActivateButtonLabel, RedirectionButtonLabel;
    Ref<Text> TimerBrandDealActive, TimerToNextDeal, TimerToEndActiveDeal;
    Ref<Button> ActivateButton;
    Ref<Node> RightPanel_OverActivateButtonWhenDealActive, RightPanel_OverActivateButtonWhenNoDeal;
    Ref<Node> LeftPanel_BrandDealActive, LeftPanel_BrandDealInactive;
    Ref<Node> Decoration_YouHaveMail, WatchAdLabel, PlaceForIcon, QuestionMarkInsteadIcon;
    Ref<Node> RedirectionButton, RedirectionImage;

    /// The deal that the button activates.
    std::optional<BrandDealData> offered;
    // Holds the enumerator of value zero until something is assigned.
    EShopCategory redirection{};
};

} // namespace vantor
