#pragma once

#include "engine/reactive/Event.h"
#include "map/EMap.h"
#include "ui/BasePopupPresenter.h"
#include "vips/VIPData.h"

namespace vantor {

class Button;
class Image;
class LevelUpAnimationEventHandler;
class Text;
class VipBonusesList;
class VipsList;

/// The casting book, where the player signs, levels and retires VIPs and buys places for more.
class VipPopupPresenter final : public PopupOf<EPopupsType::VipsPopup> {
public:
    /// Raised at the end of the fill.
    Event<> OnPopupShowed;

    /// Without the book, the popup is only a stage for `ForceShowNewVipPopup`.
    void FillPopup(bool showBook);
    /// Closing the popup then starts the flight to the next city.
    void ShowGlobalMapAfterClosePopup(EMap source, EMap target) { flight = {source, target}; }
    /// Signs the next VIP as a gift. The action runs when the player has welcomed them, or at once if none is left.
    void ForceShowNewVipPopup(std::function<void()> okAction);

    void ShowNewVipPopup();
    void HideNewVipPopup();
    void IncreaseMaxCapacity();
    void LevelUpVip();
    void ShowRetirePopup();
    void RetireVip();
    void HideRetirePopup();

    void Expose(Bindings& bindings) override;

private:
    struct Flight {
        EMap source;
        EMap target;
    };

    void OnCreate() override;
    void Start() override;
    void OnHide() override;

    void BindToModel();
    void CreateVipsList(bool sendDeselectEvent);
    void UpdateVipsCount();
    void ButtonActivation();
    void ActivateRosterButtons();
    void ActivateLevelUpButton(const VIPData& vip);

    /// Null while nothing is selected.
    const VIPData* SelectedVip() const;
    void ChangeSelectedVip(const std::optional<VIPData>& vip);
    void SwitchActivityToVipPanel(bool isVipSelected);
    void ShowProfile(const VIPData& vip);
    void ShowLevel(const VIPData& vip);
    void CompleteLevelUp(const std::string& vipID);
    /// Tells whether there was a VIP to unlock.
    bool NewVipPopup();

    // Each of these texts takes a price.
    std::string newVipButtonLockit;
    std::string increaseCapacityButtonLockit;
    std::string retireButtonLockit;
    std::string levelUpButtonLockit;

    // The book.
    Ref<Node> background;
    Ref<Node> TopPanel;
    Ref<Node> CenterPanel;
    Ref<Node> BottomPanel;
    Ref<Node> RightPanel;

    // The roster.
    Ref<VipsList> vipsList;
    Ref<Text> unlockedVipsLabel;
    Ref<Text> platinumCardsLabel;
    Ref<Text> maxCapacityLabel;
    Ref<Button> newVipButton;
    Ref<Text> newVipButtonText;
    Ref<Button> increaseCapacityButton;
    Ref<Text> increaseCapacityButtonText;

    // The selected VIP.
    Ref<Node> NoSelectedVipInfo;
    Ref<Node> SelectedVipInfo;
    Ref<Text> vipNameLabel;
    Ref<Text> vipDescriptionLabel;
    Ref<VipBonusesList> bonusesList;
    Ref<Text> vipLevelInPortraitLabel;
    Ref<Image> vipPortraitImage;
    Ref<Node> vipLevelUpArrowInPortrait;
    Ref<Button> levelUpButton;
    Ref<Text> levelUpButtonText;
    Ref<LevelUpAnimationEventHandler> eventHandler;

    // The panel that reveals a new VIP.
    Ref<Node> newVipPopup;
    Ref<Text> popupVipNameLabel;
    Ref<VipBonusesList> popupBonusesList;
    Ref<Image> popupVipPortraitImage;
    Ref<Image> popupVipLockedPortraitImage;

    // The panel that confirms a retirement.
    Ref<Node> retirePopup;
    Ref<Button> popupRetireButton;
    Ref<Text> popupRetireButtonText;
    Ref<Text> refundLabel;
    Ref<Text> retirePopupVIPName;
    Ref<Text> retirePopupVIPLevel;
    Ref<Text> retirePopupVIPLevelInPortrait;
    Ref<Image> retirePopupVipPortraitImage;

    /// Ids; empty for none.
    std::string selectedVip;
    std::string newVip;
    std::function<void()> onNewVipOKButtonAction;
    std::optional<Flight> flight;
    RoutineHandle pageTurn;
};

} // namespace vantor
