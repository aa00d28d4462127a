// The calendar, and the offer to fast-forward it.

#include "core/definition/IConfig.h"
#include "core/time/TimeManager.h"
#include "core/time/TranslatedTimeFormat.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "model/ModelManager.h"
#include "platform/device/Device.h"
#include "services/analytics/DeltaDNAManager.h"
#include "shop/daily/DailyRewardCommands.h"
#include "shop/daily/SingleDailyRewardPresenter.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/art/ResourcesManager.h"
#include "ui/controls/CommonSprite.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"

namespace vantor {
namespace {

// Days count from 0, so with DaysInACalendar at 14 the last day is 13 and the fast-forward is
// counted under 14, a key that no calendar day uses.
constexpr int LastDay = DailyRewardsManager::DaysInACalendar - 1;
/// Fast-forwards are counted as a day beyond the last.
constexpr int FastForwardDay = LastDay + 1;

} // namespace

/// Shows the current super reward: its building, or else the picture of its alternative.
class DailyRewardMoreButtonPresenter final : public Component {
public:
    void Expose(Bindings& bindings) override
    {
        EXPOSE_FIELDS(buildingImage, placeForBuilding);
        EXPOSE_METHODS(ClickShowFastForward);
    }

private:
    void OnCreate() override
    {
        Watch(CurrentModel().fFWDDailyIndex, [this] { Show(DailyRewardsManager::FFWDDailyReward()); });
    }

    // Chooses between three looks: a valid building gets its art under placeForBuilding, another
    // reward gets the sprite of its alternative, and no reward at all leaves both empty.
    void Show(const std::optional<FFWDDailyDataRaw>& reward)
    {
        const bool building = reward && reward->IsValidBuilding();
        // The sprite is also reset for a building, so that an alternative shown earlier does not
        // stay behind the new art.
        buildingImage->sprite = reward && !building ? CommonSprite::For(reward->alternativeReward) : Sprite();
        // Emptied before the art is asked for, since the callback only adds a child and never
        // replaces one.
        placeForBuilding->DestroyChildren();
        if (building)
            ResourcesManager::Instance().LoadBuildingImageWrapper(
                CurrentConfig().GetNameForNewBuilding(reward->buildingTemplateID), reward->buildingLevel,
                Guard([this](const Prefab& art) { art.Instantiate(*placeForBuilding); }));
    }

    void ClickShowFastForward()
    {
        // Hiding comes first; the other way round it would also close the popup that is opened
        // here.
        UIManager::Instance().HideAllPopups();
        UIBasicActions::Instance().ShowFastForwardDailyPopup();
    }

    Ref<Image> buildingImage;
    Ref<Node> placeForBuilding;
};

VANTOR_COMPONENT(DailyRewardMoreButtonPresenter);

// The calendar popup. FillPopup builds a card for each day and watches the connection and the
// calendar; either change runs SetupClaimButton, which alone decides whether a claim is possible.
// The button and the cards both end in ClickedClaimButton, so they obey the same condition.
class DailyRewardPopup final : public PopupOf<EPopupsType::DailyRewardPopup> {
public:
    void FillPopup();
    void Expose(Bindings& bindings) override;

private:
    void SetupClaimButton();
    void ShowCountdown() const;
    void ClickedClaimButton();
    Vec2 PositionOfAvailableToTakeCell() const;

    Ref<Node> cellParent;
    Prefab cellPrefab;
    Prefab extendedCellPrefab;
    Ref<Button> claimButton;
    Ref<Text> claimButtonText;

    // Empty until FillPopup makes a command, and replaced by a fresh one at each fill.
    // ClickedClaimButton dereferences it unchecked, so no click may be handled before the popup
    // has been filled.
    std::optional<ClaimDailyRewardCommand> ClaimCommand;
};

VANTOR_COMPONENT(DailyRewardPopup);

void DailyRewardPopup::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(cellParent, cellPrefab, extendedCellPrefab, claimButton, claimButtonText);
    EXPOSE_METHODS(ClickedClaimButton);
}

void DailyRewardPopup::FillPopup()
{
    ClaimCommand.emplace();
    for (int day = 0; day < std::ssize(DailyRewardsManager::RewardsList()); ++day) {
        auto& card = cellPrefab.Instantiate<SingleDailyRewardPresenter>(*cellParent);
        card.Bind(day, false);
        // A card raises this only while its day can be taken, but it knows nothing of the
        // connection. Going through the button's handler adds that check.
        Watch(card.ClaimRequested, [this] { ClickedClaimButton(); });
    }
    // Added after the loop, so it follows the cards of all days among the children.
    extendedCellPrefab.Instantiate(*cellParent);
    Open();
    PlaySound(ECommonSounds::OpenSectionOfMenuSound);

    const DailyRewardsManager& calendar = DailyRewardsManager::Instance();
    const Property<bool>& online = ModelManager::Instance().LastRemoteSaveSucceed;
    Watch(online, [this] { SetupClaimButton(); });
    Watch(calendar.DoShowDailyIndicator, [this] { SetupClaimButton(); });

    // The calculated count is already 0 when the calendar has restarted, while the model may still
    // hold the old one.
    const int taken = calendar.CalculatedTaken.Value();
    DeltaDNAManager::RecordEvent(
        "vq_DailyRewardEnter",
        {{"vq_DailyRewardDay", taken},
         {"vq_DailyRewardRewardAvailable", claimButton->IsInteractable()},
         {"vq_DailyRewardsPickUpTimes", DailyRewardsManager::PickUpTimes(CurrentModel().dailiesTaken.Value())},
         {"vq_InternetConnection", online.Value()}});
    ReportDailyReward("vq_DailyRewardLastReward", taken, calendar.PickUpTimes(LastDay));
}

// Works the whole button out afresh from both conditions, so it can run after either changes and
// in any order. A claim needs the last remote save to have succeeded and a day to be claimable.
void DailyRewardPopup::SetupClaimButton()
{
    const bool online = ModelManager::Instance().LastRemoteSaveSucceed.Value();
    const bool claimable = DailyRewardsManager::Instance().DoShowDailyIndicator.Value();
    claimButton->SetInteractable(online && claimable);
    // Ends the countdown of an earlier state. Otherwise it would write over the claim text four
    // times a second, and each further run would add one more repeating call.
    CancelInvokes();
    if (!online) {
        if (Device::IsNetworkReachable())
            claimButtonText->Set(GetTextFromLockit("ERROR_NO_INTERNET"));
    } else if (claimable) {
        claimButtonText->Set(GetTextFromLockit("BUT_CLAIM"));
    } else {
        // Written once directly, so that the button does not keep its old text for the quarter
        // second before the first repeat. Nothing here ends the countdown at zero: the calendar's
        // recalculation changes DoShowDailyIndicator, and that brings SetupClaimButton back.
        ShowCountdown();
        InvokeRepeating(0.25f, 0.25f, [this] { ShowCountdown(); });
    }
}

void DailyRewardPopup::ShowCountdown() const
{
    const DateTime unlock = DailyRewardsManager::Instance().CalculateNextUnlock.Value();
    claimButtonText->Set(TranslatedTimeFormat::HMS(unlock - TimeManager::GetNow()));
}

void DailyRewardPopup::ClickedClaimButton()
{
    // Taps on cards arrive here without passing through the button, so its state has to be asked
    // for explicitly.
    if (!claimButton->IsInteractable())
        return;
    // Found before the command runs, because a stored claim turns the card to AlreadyTaken and the
    // search would then miss it.
    ClaimCommand->SetClaimPosition(PositionOfAvailableToTakeCell());
    ClaimCommand->Execute();
}

// Gives the world position from which the icons of the claim fly. CalculatedUnlocked exceeds
// CalculatedTaken by one at most, so no more than one day can match; with none, the result is a
// default Vec2.
Vec2 DailyRewardPopup::PositionOfAvailableToTakeCell() const
{
    for (const auto* card : cellParent->GetAllInChildren<SingleDailyRewardPresenter>())
        if (card->RewardStatus() == EDailyRewardStatus::AvailableToTake)
            return card->GetNode().WorldPosition();
    return {};
}

// The offer to skip the rest of the calendar. FillPopup lists days as cards that cannot be tapped
// and describes the super reward; ClickedFFWDButton claims and closes.
class FastForwardDailyRewardPopup final : public PopupOf<EPopupsType::FastForwardDailyRewardPopup> {
public:
    static constexpr int MAX_FAST_FORWARD_REWARDS_COUNT = 13;

    void FillPopup();
    void Expose(Bindings& bindings) override;

private:
    void SetupSuperRewardBlock(const FFWDDailyDataRaw& reward) const;
    void ClickedFFWDButton();

    Ref<Node> cellParent;
    Prefab cellPrefab;
    /// Holds the three texts, which only a building has. A building's level raises no income, so none is promised.
    Ref<Node> buildingDetails;
    Ref<Text> prizeName, buildingLevel, buildingCategory;
};

VANTOR_COMPONENT(FastForwardDailyRewardPopup);

void FastForwardDailyRewardPopup::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(cellParent, cellPrefab, buildingDetails, prizeName, buildingLevel, buildingCategory);
    EXPOSE_METHODS(ClickedFFWDButton);
}

// The cards are the days still to come; with all of them or none to come, every day but the first.
void FastForwardDailyRewardPopup::FillPopup()
{
    const int days = static_cast<int>(DailyRewardsManager::RewardsList().size());
    // Counts the days taken plus one that can be claimed now, so that day gets no card here. With
    // 14 rows, 5 days taken and the sixth claimable, this is 6 and the cards start at index 6.
    const int unlocked = DailyRewardsManager::Instance().CalculatedUnlocked.Value();
    const int first = unlocked >= days ? 1 : unlocked + (days - unlocked >= MAX_FAST_FORWARD_REWARDS_COUNT);
    for (int day = first; day < days; ++day)
        cellPrefab.Instantiate<SingleDailyRewardPresenter>(*cellParent).Bind(day, true);

    const auto reward = DailyRewardsManager::FFWDDailyReward();
    buildingDetails->SetActive(reward && reward->IsValidBuilding());
    // The block was made active only for a reward that exists and is a valid building, which is
    // what makes the dereference below permissible.
    if (buildingDetails->IsActive())
        SetupSuperRewardBlock(*reward);
    Open();
    PlaySound(ECommonSounds::OpenSectionOfMenuSound);
}

void FastForwardDailyRewardPopup::SetupSuperRewardBlock(const FFWDDailyDataRaw& reward) const
{
    const IConfig& config = CurrentConfig();
    prizeName->Set(GetTextOrReturnKeyFromLockit(config.GetLockitNameForBuilding(reward.buildingTemplateID)));
    buildingLevel->Set(std::to_string(reward.buildingLevel));
    // The category line shows the building's rarity, translated through its key.
    buildingCategory->Set(
        LocalizationManager::Instance().GetText(config.GetRarityForNewBuilding(reward.buildingTemplateID)));
}

void FastForwardDailyRewardPopup::ClickedFFWDButton()
{
    // Without this check, a click that reaches an inactive popup would run the command and count
    // another pick-up.
    if (!IsActive)
        return;
    // Held by reference, so the two reports below read the calendar as it stands before and after
    // the command.
    const DailyRewardsManager& calendar = DailyRewardsManager::Instance();
    ReportDailyReward("vq_DailyRewardFastForwardTrigger", calendar.CalculatedTaken.Value(),
                      calendar.PickUpTimes(LastDay));
    FastForwardClaimDailyRewardsCommand().Execute();
    // CountPickUp adds one under key 14 and returns the new count, so a player who had
    // fast-forwarded twice before is reported with 3.
    ReportDailyReward("vq_DailyRewardFastForwardTrigger", calendar.CalculatedTaken.Value(),
                      calendar.CountPickUp(FastForwardDay));
    UIManager::Instance().HideAllPopups();
}

void UIBasicActions::ShowDailyRewardPopup()
{
    Queue<DailyRewardPopup>();
}

// Opened directly and not queued like the calendar, since it answers a tap that has just hidden
// the other popups.
void UIBasicActions::ShowFastForwardDailyPopup()
{
    Open<FastForwardDailyRewardPopup>();
}

} // namespace vantor
