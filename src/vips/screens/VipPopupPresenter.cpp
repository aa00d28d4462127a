/*
 * Runs the popup in which VIPs are signed, levelled and retired. FillPopup resets the pages and
 * opens it, while the grid is built once the game is ready. A choice in the grid arrives through
 * SelectedVipChanged, which turns the page, fills in the profile and stores the id; later steps
 * look the VIP up by that id. Changes in cards, capacity or hard currency come from the model and
 * end in ButtonActivation, as do the player's own actions that change the roster. The functions of
 * UIBasicActions at the end load the popup and fill it.
 */
#include "vips/screens/VipPopupPresenter.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "model/ModelManager.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/layout/ShapeAhead.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/Tween.h"
#include "vips/VIPManager.h"
#include "vips/experience/LevelUpAnimationEventHandler.h"
#include "vips/screens/VipBonusesList.h"
#include "vips/screens/VipPresentation.h"
#include "vips/screens/VipsList.h"

namespace vantor {
namespace {

constexpr const char* IdleAnimation = "LevelUpVipAnimation";
constexpr const char* LevelUpAnimation = "LevelUp";
constexpr float NewVipButtonDelay = 0.15f;
constexpr float SelectSeconds = 0.3f;
constexpr float DeselectSeconds = 0.2f;

VIPManager& Vips()
{
    return VIPManager::Instance();
}

// Both pages stay active while one grows and the other shrinks, and the old one goes off only at
// the end. A routine stopped halfway leaves both active; the next swap starts by setting its
// growing page back to zero.
Routine SwapPages(Ref<Node> coming, Ref<Node> going, float seconds)
{
    coming->SetScale(0);
    coming->SetActive(true);
    going->SetActive(true);
    co_await Tween::Parallel(Tween::ScaleTo(coming, 1, seconds), Tween::ScaleTo(going, 0, seconds));
    going->SetActive(false);
}

} // namespace

VANTOR_COMPONENT(VipPopupPresenter);

void VipPopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(newVipButtonLockit, increaseCapacityButtonLockit, retireButtonLockit, levelUpButtonLockit);
    EXPOSE_FIELDS(background, TopPanel, CenterPanel, BottomPanel, RightPanel);
    EXPOSE_FIELDS(vipsList, unlockedVipsLabel, platinumCardsLabel, maxCapacityLabel, newVipButton, newVipButtonText,
                  increaseCapacityButton, increaseCapacityButtonText);
    EXPOSE_FIELDS(NoSelectedVipInfo, SelectedVipInfo, vipNameLabel, vipDescriptionLabel, bonusesList,
                  vipLevelInPortraitLabel, vipPortraitImage, vipLevelUpArrowInPortrait, levelUpButton,
                  levelUpButtonText, eventHandler);
    EXPOSE_FIELDS(newVipPopup, popupVipNameLabel, popupBonusesList, popupVipPortraitImage, popupVipLockedPortraitImage);
    EXPOSE_FIELDS(retirePopup, popupRetireButton, popupRetireButtonText, refundLabel, retirePopupVIPName,
                  retirePopupVIPLevel, retirePopupVIPLevelInPortrait, retirePopupVipPortraitImage);
    EXPOSE_METHODS(ShowNewVipPopup, HideNewVipPopup, IncreaseMaxCapacity, LevelUpVip, ShowRetirePopup, RetireVip,
                   HideRetirePopup);
}

void VipPopupPresenter::OnCreate()
{
    BasePopupPresenter::OnCreate();
    Watch(vipsList->SelectedVipChanged, [this](const std::optional<VIPData>& vip) { ChangeSelectedVip(vip); });
    StartRoutine(PopIn(newVipButton->GetNode(), NewVipButtonDelay));
}

void VipPopupPresenter::Start()
{
    Watch(InitGameBehaviour::WhenReady(), [this] {
        BindToModel();
        CreateVipsList(true);
    });
}

void VipPopupPresenter::FillPopup(bool showBook)
{
    for (const Ref<Node>& part : {background, TopPanel, CenterPanel, BottomPanel, RightPanel})
        part->SetActive(showBook);
    SelectedVipInfo->SetActive(false);
    NoSelectedVipInfo->SetActive(true);
    UpdateVipsCount();
    ButtonActivation();
    PlaySound(ECommonSounds::OpenSectionOfMenuSound);
    Open();
    // The button to sign a VIP pops in a moment after the book. Its text, with the card's icon, took 2 to 4 ms to
    // shape in the frame in which it first showed, so it is shaped in a quiet frame before: not the next, which makes
    // the grid, but the one after.
    StartRoutine(ShapeAhead({{}, {newVipButtonText}}));
    OnPopupShowed.Raise();
}

void VipPopupPresenter::OnHide()
{
    UIManager& ui = UIManager::Instance();
    if (flight)
        ui.ShowGlobalMap(flight->source, flight->target, ui.Guard([&ui] { ui.ShowCloudsAnimationWithoutPlane(); }));
    // HideNewVipPopup does not run when the popup is closed over the welcome, so the flag is
    // cleared here too.
    ui.NewVipPopupIsVisible.Set(false);
    Close();
    // Whoever gave a VIP waits for the welcome, however the popup is left.
    if (const std::function<void()> action = std::exchange(onNewVipOKButtonAction, nullptr))
        action();
}

void VipPopupPresenter::BindToModel()
{
    const IModel& model = CurrentModel();
    Watch(model.PlatinumCards, [this](const BigNumberModel& cards) {
        platinumCardsLabel->Set(cards.ToString());
        vipsList->UpdateLevelUpArrowsForAllsVips();
        ButtonActivation();
    });
    Watch(model.MaxCapacity, [this](int capacity) {
        maxCapacityLabel->Set(std::to_string(capacity));
        ButtonActivation();
    });
    Watch(model.HardCurrency, [this] { ButtonActivation(); });
}

void VipPopupPresenter::CreateVipsList(bool sendDeselectEvent)
{
    vipsList->RemoveAllVips();
    for (const VIPData& vip : Vips().VipsList())
        vipsList->AddVip(vip);
    vipsList->DeselectAll(sendDeselectEvent);
    vipsList->UpdateLevelUpArrowsForAllsVips();
}

void VipPopupPresenter::UpdateVipsCount()
{
    unlockedVipsLabel->Set(fmt::format("{}/{}", Vips().ActiveVipsCount(), Vips().TotalVipsCount()));
}

// Call this after anything that changes the roster, the selection or a balance. The profile's
// buttons are left as they are when nothing is selected.
void VipPopupPresenter::ButtonActivation()
{
    ActivateRosterButtons();
    if (const VIPData* vip = SelectedVip()) {
        popupRetireButton->SetInteractable(true);
        ActivateLevelUpButton(*vip);
    }
}

void VipPopupPresenter::ActivateRosterButtons()
{
    const VIPManager& vips = Vips();
    const bool full = vips.MaximumCapacityHasBeenReached();
    // While there are VIPs left to sign, exactly one of the two buttons shows: signing if there is
    // room, buying room if not. With every VIP signed both go, and no price is asked for.
    newVipButton->GetNode().SetActive(!vips.HaveAllVips() && !full);
    increaseCapacityButton->GetNode().SetActive(!vips.HaveAllVips() && full);
    if (vips.HaveAllVips())
        return;
    newVipButton->SetInteractable(vips.CanUnlockNewVIP());
    newVipButtonText->Set(GetFormattedTextFromLockit(newVipButtonLockit, vips.GetNewVipCost().ToString()));
    increaseCapacityButton->SetInteractable(vips.CanIncreaseCapacity());
    increaseCapacityButtonText->Set(
        GetFormattedTextFromLockit(increaseCapacityButtonLockit, vips.GetMaxCapacityIncreaseCost()));
}

void VipPopupPresenter::ActivateLevelUpButton(const VIPData& vip)
{
    levelUpButton->GetNode().SetActive(!Vips().IsMaxLevel(vip));
    levelUpButton->SetInteractable(Vips().CanLevelUp(vip));
    levelUpButtonText->Set(GetFormattedTextFromLockit(levelUpButtonLockit, Vips().GetLevelUpCost(vip).ToString()));
    vipLevelUpArrowInPortrait->SetActive(Vips().IsReadyToLevelUp(vip));
}

const VIPData* VipPopupPresenter::SelectedVip() const
{
    return selectedVip.empty() ? nullptr : Vips().FindVip(selectedVip);
}

void VipPopupPresenter::ChangeSelectedVip(const std::optional<VIPData>& vip)
{
    if (!vip && selectedVip.empty())
        return;
    // A tap that sends the deselect event raises two events, an empty one and then the VIP; for a
    // locked VIP only the empty one comes. The comparison needs the old id, so selectedVip is
    // written after it, and ButtonActivation, which reads the new id, comes last.
    const bool another = vip && vip->ID != selectedVip;
    SwitchActivityToVipPanel(another);
    if (another)
        ShowProfile(*vip);
    selectedVip = vip ? vip->ID : "";
    ButtonActivation();
}

void VipPopupPresenter::SwitchActivityToVipPanel(bool isVipSelected)
{
    // Two turns at once would scale the same pages against each other, and the older would switch
    // off a page that the newer is showing.
    pageTurn.Stop();
    pageTurn = StartRoutine(isVipSelected ? SwapPages(SelectedVipInfo, NoSelectedVipInfo, SelectSeconds)
                                          : SwapPages(NoSelectedVipInfo, SelectedVipInfo, DeselectSeconds));
}

// Fills in the retirement panel's name and portrait too, so ShowRetirePopup has only the level and
// the prices to add.
void VipPopupPresenter::ShowProfile(const VIPData& vip)
{
    vipNameLabel->Set(VipName(vip.ID));
    retirePopupVIPName->Set(VipName(vip.ID));
    vipDescriptionLabel->Set(VipDescription(vip.ID));
    ShowVipPortrait(*vipPortraitImage, vip.ID, vip.Unlocked);
    ShowVipPortrait(*retirePopupVipPortraitImage, vip.ID, vip.Unlocked);
    ShowLevel(vip);
}

void VipPopupPresenter::ShowLevel(const VIPData& vip)
{
    vipLevelInPortraitLabel->Set(std::to_string(vip.Level));
    bonusesList->ShowBonusesOf(vip);
}

// The tap only starts the clip; the level is bought in CompleteLevelUp, when the clip's event
// calls it.
void VipPopupPresenter::LevelUpVip()
{
    if (!SelectedVip())
        return;
    Animator& animator = SelectedVipInfo->Require<Animator>();
    if (animator.Current() == IdleAnimation)
        PlayVipVoice(selectedVip);
    animator.Play(LevelUpAnimation);
    // The id is copied at the tap, so a change of selection during the clip cannot move the level
    // to another VIP. A further tap replaces the action and does not add a second.
    eventHandler->ChangeLevelValueEvent = [this, tapped = selectedVip] { CompleteLevelUp(tapped); };
}

// The clip calls this a moment after the tap, by when the selection and the cards may have changed.
void VipPopupPresenter::CompleteLevelUp(const std::string& vipID)
{
    const VIPData* vip = Vips().FindVip(vipID);
    if (!vip || !Vips().IsReadyToLevelUp(*vip))
        return;
    // The pointer is read again below to show the new level, so LevelUpVIP must leave the roster's
    // entry where it is.
    Vips().LevelUpVIP(*vip, false);
    ButtonActivation();
    vipsList->UpdadeVip(vipID);
    vipsList->UpdateLevelUpArrowsForAllsVips();
    if (vipID == selectedVip)
        ShowLevel(*vip);
}

void VipPopupPresenter::ShowRetirePopup()
{
    const VIPData* vip = SelectedVip();
    if (!vip)
        return;
    BigNumberModel refund;
    // The call returns the price and fills in the refund, so it must come before the refund is
    // shown.
    popupRetireButtonText->Set(GetFormattedTextFromLockit(retireButtonLockit, Vips().GetRetireVipCost(*vip, refund)));
    refundLabel->Set(refund.ToString());
    retirePopupVIPLevel->Set(fmt::format("{} {}", GetTextFromLockit("GEN_TEXT_LEVEL"), vip->Level));
    retirePopupVIPLevelInPortrait->Set(std::to_string(vip->Level));
    retirePopup->SetActive(true);
    ButtonActivation();
}

void VipPopupPresenter::RetireVip()
{
    const VIPData* vip = SelectedVip();
    if (!vip)
        return;
    // The refund is a by-product here; only the price counts. With a price of 50 and 30 in hand,
    // the player is told of the 20 that are lacking, and the retirement panel stays open.
    if (BigNumberModel refund; !Vips().CanRetireVip(*vip))
        return UIBasicActions::Instance().ShowNeedMoreHCPopup(Vips().GetRetireVipCost(*vip, refund) -
                                                              CurrentModel().HardCurrency.Value());
    HideRetirePopup();
    Vips().RetireVip(*vip);
    vipsList->UpdateList(Vips().VipsList());
    // The empty event sends ChangeSelectedVip back to the page without a VIP and clears the id of
    // the one just retired.
    vipsList->DeselectAll(true);
    UpdateVipsCount();
    ButtonActivation();
}

void VipPopupPresenter::HideRetirePopup()
{
    retirePopup->SetActive(false);
}

void VipPopupPresenter::IncreaseMaxCapacity()
{
    // The watch on MaxCapacity in BindToModel refreshes the label and the buttons, so nothing is
    // refreshed here.
    Vips().IncreaseMaxCapacity(false);
}

void VipPopupPresenter::ShowNewVipPopup()
{
    if (Vips().CanUnlockNewVIP())
        NewVipPopup();
}

void VipPopupPresenter::ForceShowNewVipPopup(std::function<void()> okAction)
{
    // The price is read once and kept, so that the same amount is lent and taken back. With 5
    // cards and a price of 30, the player holds 35 when the signing starts, and 5 again if no VIP
    // was left.
    const BigNumberModel gift = Vips().GetNewVipCost();
    CurrentModel().PlatinumCards += gift;
    if (NewVipPopup()) {
        onNewVipOKButtonAction = std::move(okAction);
    } else {
        CurrentModel().PlatinumCards -= gift;
        // Run at once and unchecked, so callers must pass an action that can be called.
        okAction();
    }
}

bool VipPopupPresenter::NewVipPopup()
{
    const std::optional<VIPData> vip = Vips().UnlockNewVip();
    if (!vip)
        return false;
    newVip = vip->ID;
    Vips().RebuildPerks();

    UIManager::Instance().NewVipPopupIsVisible.Set(true);
    newVipPopup->SetActive(true);
    popupVipNameLabel->Set(VipName(newVip));
    ShowVipPortrait(*popupVipPortraitImage, newVip, true);
    ShowVipPortrait(*popupVipLockedPortraitImage, newVip, false);
    popupBonusesList->ShowBonusesOf(*vip);
    return true;
}

void VipPopupPresenter::HideNewVipPopup()
{
    vipsList->UpdateList(Vips().VipsList());
    ButtonActivation();
    UpdateVipsCount();
    newVipPopup->SetActive(false);
    vipsList->SelectVip(std::exchange(newVip, ""));
    UIManager::Instance().NewVipPopupIsVisible.Set(false);
    // Taken out of the member before it runs, since the action may close the popup and so reach
    // OnHide, which would run it a second time.
    if (const std::function<void()> action = std::exchange(onNewVipOKButtonAction, nullptr))
        action();
}

void UIBasicActions::ShowVipsPopup()
{
    ShowVipsPopup(false, {}, EMap::LosAngeles, EMap::Miami);
}

void UIBasicActions::ShowVipsPopup(bool resetMap, Callback OnPopupVisible, EMap source, EMap target)
{
    const auto fill = [=](VipPopupPresenter& popup) {
        if (resetMap)
            popup.ShowGlobalMapAfterClosePopup(source, target);
        // The watch has to be in place before FillPopup, which raises the event as its last step.
        if (OnPopupVisible)
            popup.Watch(popup.OnPopupShowed, OnPopupVisible);
        popup.FillPopup(true);
        UIManager::Instance().HideAllPopupsWithout(EPopupsType::VipsPopup);
    };
    // A change of city empties the queue.
    if (UIManager::Instance().IsMapTransitionActive.Value())
        Load<VipPopupPresenter>(fill);
    else
        Enqueue({VipPopupPresenter::Type, resetMap ? NameOf(target) : ""},
                [this, fill] { Load<VipPopupPresenter>(fill); });
}

void UIBasicActions::ShowVipsPopupAndForceUnlockNewVip(Callback okAction)
{
    Load<VipPopupPresenter>([okAction = std::move(okAction)](VipPopupPresenter& popup) {
        UIManager::Instance().HideAllPopupsWithout(EPopupsType::VipsPopup);
        popup.FillPopup(false);
        // The popups are hidden before the caller's action runs, so the action can open another
        // without its being hidden again.
        popup.ForceShowNewVipPopup([okAction] {
            Log::Info("Close new vip popup");
            UIManager::Instance().HideAllPopups();
            if (okAction)
                okAction();
        });
    });
}

} // namespace vantor
