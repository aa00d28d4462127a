#include "ui/UIBasicActions.h"

#include "core/definition/IConfig.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/AwaitPictures.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Scene.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "platform/device/UrlOpener.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIManager.h"
#include "ui/art/ResourcesManager.h"
#include "ui/hud/HudInfoPopup.h"
#include "ui/system/StatisticPopup.h"

#include <algorithm>

namespace vantor {
namespace {

template <class Item>
Item TakeFirst(std::deque<Item>& queue)
{
    Item first = std::move(queue.front());
    queue.pop_front();
    return first;
}

/// Behind the loading screen, the key would open a popup that nobody can see.
bool WasBackKeyPressed()
{
    const Input* input = Input::FindInstance();
    return input && input->WasPressed(EKey::Escape) && !UIManager::Instance().CourtainIsShow.Value();
}

/// A question asked under one of these would be answered, unseen, by the next press of the key.
bool ArePopupsCovered()
{
    const UIManager& ui = UIManager::Instance();
    return ui.IsTransitionPlaying() || ui.IsActiveFullscreenAnimation.Value() || ui.OpenBoxScenePresenter.Value();
}

/// A popup that waits longer for its pictures opens without the rest of them.
constexpr float LongestWaitForPictures = 0.3f;

/// Tells whether the copy opened. One that refuses, or is faulty, does not stay in the scene.
bool OpenCopy(const Ref<Node>& copy, const std::function<void(BasePopupPresenter&)>& steps)
{
    bool opened = false;
    LogExceptions([&] {
        auto& popup = copy->Require<BasePopupPresenter>();
        steps(popup);
        opened = copy->IsActive() || popup.IsActive;
    });
    if (copy && !opened)
        copy->Destroy();
    return opened;
}

/// Its first frames would otherwise show a popup's buttons and texts without its pages.
Routine OpenWithItsPictures(Ref<Node> copy, std::function<void(BasePopupPresenter&)> steps,
                            std::function<void()> onFailure)
{
    co_await AwaitPictures(copy, LongestWaitForPictures);
    if (!(copy && OpenCopy(copy, steps)) && onFailure)
        onFailure();
}

} // namespace

VANTOR_COMPONENT(UIBasicActions);

void UIBasicActions::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(parentForPopups, parentForModePanels, dailyRewardsIndicatorTransform, specialOffersIcon,
                  timedOffersIcon, HudInfo, Statistic);
    // The system's own.
    EXPOSE_METHODS(ShowOptionsPopup, ShowBuildingOrVipsPopup, ShowStatiscticPopup, ShowCrossPromo, ShowConsole);
    EXPOSE_METHODS(ChangeUpgradeModeToStaff, ChangUpgradeModeToConstruction, ChangeMapModeToBuild, BackToNormalMap);

    // VIPs and the player.
    bindings.Method("ShowVipsPopup", [this] { ShowVipsPopup(); });

    // Timed events.
    EXPOSE_METHODS(ShowBrandDealPopup);

    // The shop.
    EXPOSE_METHODS(ShowShop_Upgrades, ShowShop_HC, ShowShop_Chests);

    // Rewards and offers.
    EXPOSE_METHODS(ShowDailyRewardPopup, ShowSpecialOffer, ShowTimedOffer);

    // Friends.
    EXPOSE_METHODS(FacebookLogin);
}

void UIBasicActions::Update()
{
    UIManager* ui = UIManager::FindInstance();
    if (!ui)
        return;
    if (WasBackKeyPressed()) {
        // There is no way back from a move to another city.
        if (ui->IsActiveAnyPopup.Value() && ui->GetPopup(EPopupsType::ResetMapSummaryPopup))
            return;
        OnBackKey();
    }
    if (ui->IsMapTransitionActive.Value())
        popupsQueue.clear();
    else if (!ui->IsActiveFullscreenAnimation.Value() && !MapModel::Instance().IsPartyTime.Value())
        ReleaseNext();
}

void UIBasicActions::OnBackKey()
{
    UIManager& ui = UIManager::Instance();
    MapModel& map = MapModel::Instance();
    if (ui.IsActiveAnyPopup.Value()) {
        if (ui.GetPopup(EPopupsType::WantToQuitPopup))
            Scene::Current().RequestQuit();
        else
            ui.HideAllPopups();
    } else if (map.IsInUpgradeMode()) {
        map.ChangeUpgradeMode(EBuildingUpgradeMode::None);
    } else if (map.IsInBuildMode.Value()) {
        map.BackToNormalMode();
    } else if (!map.IsPartyTime.Value() && !ArePopupsCovered()) {
        ShowWantQuitPopup();
    }
}

void UIBasicActions::ReleaseNext()
{
    // Celebrations play even over a popup.
    if (!animationsQueue.empty())
        return TakeFirst(animationsQueue).action();

    const bool passesOverPopups = std::exchange(shopLoadSoftlock, false);
    // One that waits for its pictures is as good as open.
    std::erase_if(popupsOnTheirWay, [](const RoutineHandle& opening) { return !opening.IsRunning(); });
    if ((UIManager::Instance().IsActiveAnyPopup.Value() || !popupsOnTheirWay.empty()) && !passesOverPopups)
        return;
    if (!popupsQueue.empty()) {
        QueuedRequest next = TakeFirst(popupsQueue);
        releasing = std::move(next.what);
        next.run();
        releasing.reset();
    } else if (!deltaPopupsQueue.empty() && deltaPopupsQueue.front()->IsReady())
        TakeFirst(deltaPopupsQueue)->Show();
}

bool UIBasicActions::IsUnderWay(const QueuedRequest& request)
{
    std::erase_if(shown, [](const auto& copy) { return !copy.second || copy.second->IsBeingDestroyed(); });
    const auto same = [&](const PopupRequest& other) { return other == request.what; };
    // One that acts on its open popup is made again only while that popup is still on its way.
    const auto sameOnItsWay = [&](const auto& copy) {
        return same(copy.first) && !(request.overPopups && copy.second->IsActive());
    };
    return std::ranges::any_of(popupsQueue, same, &QueuedRequest::what) || std::ranges::any_of(loading, same) ||
           std::ranges::any_of(shown, sameOnItsWay);
}

void UIBasicActions::Enqueue(PopupRequest what, Callback request)
{
    QueuedRequest queued{std::move(what), std::move(request), false};
    if (!IsUnderWay(queued))
        popupsQueue.push_back(std::move(queued));
}

void UIBasicActions::EnqueueOverPopups(PopupRequest what, Callback request)
{
    QueuedRequest queued{std::move(what), std::move(request), true};
    if (IsUnderWay(queued))
        return;
    shopLoadSoftlock = true;
    popupsQueue.push_back(std::move(queued));
}

void UIBasicActions::AddAnimationToQueue(Callback action, int templateID, int level)
{
    const auto same = [&](const BuildingAnimation& other) {
        return other.templateID == templateID && other.level == level;
    };
    if (templateID < 0 || std::none_of(animationsQueue.begin(), animationsQueue.end(), same))
        animationsQueue.push_back({std::move(action), templateID, level});
}

void UIBasicActions::AddDeltaImagePopupToQueue(std::shared_ptr<IImageMessage> message)
{
    deltaPopupsQueue.push_back(std::move(message));
}

void UIBasicActions::LoadPopup(EPopupsType type, PopupSteps steps, Callback onFailure)
{
    // The popup of a queued request, from now until it closes.
    std::optional<PopupRequest> request = std::exchange(releasing, std::nullopt);
    if (request)
        loading.push_back(*request);
    const auto onLoaded = [this, request, steps = std::move(steps),
                           onFailure = std::move(onFailure)](const Prefab& prefab) {
        if (request)
            loading.erase(std::ranges::find(loading, *request));
        Ref<Node> copy;
        if (prefab)
            LogExceptions([&] { copy = prefab.InstantiateInactive(ParentForPopups()); });
        if (copy && request)
            shown.emplace_back(*request, copy);
        if (copy)
            popupsOnTheirWay.push_back(StartRoutine(OpenWithItsPictures(copy, steps, onFailure)));
        else if (onFailure)
            onFailure();
    };
    ResourcesManager::Instance().LoadPopup(type, Guard(onLoaded));
}

void UIBasicActions::LoadPopupAlone(EPopupsType type, PopupSteps steps)
{
    UIManager::Instance().IsActiveAnyPopup.Set(true);
    const auto closeOthersFirst = [steps = std::move(steps)](BasePopupPresenter& popup) {
        UIManager::Instance().HideAllPopups();
        steps(popup);
    };
    LoadPopup(type, closeOthersFirst, [] { UIManager::Instance().RecountPopups(); });
}

void UIBasicActions::ChangeDailyRewardAvailableIndicator(bool available)
{
    dailyRewardsIndicatorTransform->SetActive(available);
}

void UIBasicActions::ShowCrossPromo()
{
    UrlOpener::Open(CurrentConfig().GetCrossPromoLink());
}

void UIBasicActions::ShowSpecialOfferIcon()
{
    if (CurrentModel().IsAfterTutorial.Value())
        specialOffersIcon->SetActive(true);
}

void UIBasicActions::HideSpecialOfferIcon()
{
    specialOffersIcon->SetActive(false);
}

} // namespace vantor
