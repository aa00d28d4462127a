#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/SceneInstance.h"
#include "map/EBuildingUpgradeMode.h"
#include "map/EMap.h"
#include "shop/EShopCategory.h"
#include "ui/EPopupsType.h"

#include <deque>
#include <optional>
#include <string>

namespace vantor {

class BasePopupPresenter;
class BigNumberModel;
class HudInfoPopup;
class StatisticPopup;
struct ExpandTutorialPopupData;
struct ResetMapData;
struct TutorialPopupData;

/// A picture message of the analytics service, which draws itself and is no registered popup.
class IImageMessage {
public:
    virtual ~IImageMessage() = default;

    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
};

/// What a queued request shows: its popup and, for a popup that can show several things, which of them.
struct PopupRequest {
    EPopupsType type;
    std::string subject;

    bool operator==(const PopupRequest&) const = default;
};

/// The one place through which the game opens popups. It releases what is queued one item a frame: celebrations
/// first, then popups, then remote messages. It also answers the back key.
///
/// A `Show…` operation is defined beside the presenter that it opens:
///
///     void UIBasicActions::ShowResetMapPopup() { Queue<ResetMapPopupPresenter>(); }
class UIBasicActions final : public Component, public SceneInstance<UIBasicActions> {
public:
    using Callback = std::function<void()>;

    // The system's own.
    void ShowOptionsPopup();
    void ShowBuildingOrVipsPopup();
    void ShowInfoPopup(std::string header, std::string content, std::string button);
    void ShowWantQuitPopup();
    void ShowSyncPopup(bool syncCorrect);
    void ShowStatiscticPopup();
    void ShowHudInformation(const std::string& info);
    void ShowCrossPromo();
    void ShowConsole();

    // The city.
    void ShowBuildingsListPopup();
    void ShowBuildNewBuildingPopup(int plotID, const BigNumberModel& price);
    void ChangeUpgradeModeToStaff();
    void ChangUpgradeModeToConstruction();
    /// Asking for the current mode leaves it.
    void ChangeMapUpgradeModeAction(EBuildingUpgradeMode mode);
    void ChangeMapModeToBuild();
    void BackToNormalMap();

    // VIPs and the player.
    void ShowVipsPopup();
    void ShowVipsPopup(bool resetMap, Callback OnPopupVisible, EMap source, EMap target);
    void ShowVipsPopupAndForceUnlockNewVip(Callback okAction);
    void ShowNewVipPopup(std::string vipID);
    void AddLevelupPopupToQueue(int level);
    void ShowLevelupPopup(int level);
    void ShowCharacterSelectPopup();

    // Timed events.
    void ShowBrandDealPopup();
    void ShowPartytimeStartPopup();
    void StartParty() { ShowPartytimeStartPopup(); }
    void ShowPartytimeSummaryPopup();
    void EndParty() { ShowPartytimeSummaryPopup(); }
    void ShowShootingDayPopup();
    void ShowResetMapPopup();
    void ShowResetMapSummaryPopup(const ResetMapData& resetMapData);
    void ShowWelcomePopup();

    // The shop, rewards and offers.
    void ShowShop_Upgrades() { ShopShopPopup(EShopCategory::Upgrades); }
    void ShowShop_HC() { ShopShopPopup(EShopCategory::HardCurrency); }
    void ShowShop_Chests() { ShopShopPopup(EShopCategory::Chests); }
    void ShopShopPopup(EShopCategory category);
    void ShowNeedMoreHCPopup(int needed);
    void ShowDailyRewardPopup();
    void ShowFastForwardDailyPopup();
    void ChangeDailyRewardAvailableIndicator(bool available);
    void AddSpecialOfferToQueue();
    void ShowSpecialOffer();
    void ShowSpecialOfferIcon();
    void HideSpecialOfferIcon();
    void ShowTimedOffer();
    void ToggleTimedOfferIcon();
    void AddShowGiftsPopupToQueue();
    void ShowGiftsPopup();

    // The tutorial.
    void ShowTutorialPopup(const TutorialPopupData& tutorialData);
    void ShowTutorialPopup(const ExpandTutorialPopupData& tutorialData);

    // Friends.
    void ShowSocialPopup();
    void ShowFacebookLoginPopupPopup();
    void FacebookLogin() { ShowFacebookLoginPopupPopup(); }

    /// A celebration of one template and level is queued once; a negative `templateID` always is.
    void AddAnimationToQueue(Callback action, int templateID, int level);
    void AddDeltaImagePopupToQueue(std::shared_ptr<IImageMessage> message);

    Node& ParentForPopups() const { return *parentForPopups; }

    void Expose(Bindings& bindings) override;

    // What the operations above are made of.

    /// Loads the template, makes an inactive copy and hands it to `steps`, a function of `Presenter&`. A copy that
    /// they leave neither activated nor counting itself as shown has refused to open, and is destroyed.
    template <class Presenter, class Steps>
    void Load(Steps steps)
    {
        LoadPopup(Presenter::Type, As<Presenter>(std::move(steps)));
    }

    /// Loads at once, and calls `FillPopup` with these arguments.
    template <class Presenter, class... Args>
    void Open(Args... args)
    {
        LoadPopup(Presenter::Type, Fill<Presenter>(std::move(args)...));
    }

    /// The same when its turn in the queue comes.
    template <class Presenter, class... Args>
    void Queue(Args... args)
    {
        Enqueue({Presenter::Type}, [=, this] { Open<Presenter>(args...); });
    }

    /// Like `Open`, but holds the queue back while it loads, and closes every popup before it is filled.
    template <class Presenter, class... Args>
    void OpenAlone(Args... args)
    {
        LoadPopupAlone(Presenter::Type, Fill<Presenter>(std::move(args)...));
    }

    /// Runs the request when no popup is open. A change of city drops it. A request that is already waiting, loading
    /// or open is not made twice, so that a second tap does not bring the popup back once the player has closed it.
    void Enqueue(PopupRequest what, Callback request);
    /// Also lets the head of the queue pass over an open popup. Such a request acts on its popup while it is open.
    void EnqueueOverPopups(PopupRequest what, Callback request);

private:
    using PopupSteps = std::function<void(BasePopupPresenter&)>;

    struct BuildingAnimation {
        Callback action;
        int templateID;
        int level;
    };

    struct QueuedRequest {
        PopupRequest what;
        Callback run;
        bool overPopups;
    };

    template <class Presenter, class Steps>
    static PopupSteps As(Steps steps)
    {
        return [steps](auto& popup) mutable { steps(popup.GetNode().template Require<Presenter>()); };
    }

    template <class Presenter, class... Args>
    static PopupSteps Fill(Args... args)
    {
        return As<Presenter>([=](Presenter& popup) { popup.FillPopup(args...); });
    }

    void Update() override;

    void LoadPopup(EPopupsType type, PopupSteps steps, Callback onFailure = {});
    void LoadPopupAlone(EPopupsType type, PopupSteps steps);
    void OnBackKey();
    void ReleaseNext();
    bool IsUnderWay(const QueuedRequest& request);

    Ref<Node> parentForPopups;
    /// The panels of the map's modes are no popups, and must be seen while none is open.
    Ref<Node> parentForModePanels;
    Ref<Node> dailyRewardsIndicatorTransform;
    Ref<Node> specialOffersIcon;
    Ref<Node> timedOffersIcon;
    Ref<HudInfoPopup> HudInfo;
    Ref<StatisticPopup> Statistic;

    std::deque<QueuedRequest> popupsQueue;
    std::vector<RoutineHandle> popupsOnTheirWay;
    /// The request whose turn has come, until it starts loading its popup.
    std::optional<PopupRequest> releasing;
    /// Released requests whose popups are loading, and the copies of those that have loaded.
    std::vector<PopupRequest> loading;
    std::vector<std::pair<PopupRequest, Ref<Node>>> shown;
    std::deque<BuildingAnimation> animationsQueue;
    std::deque<std::shared_ptr<IImageMessage>> deltaPopupsQueue;
    bool shopLoadSoftlock = false;
};

} // namespace vantor
