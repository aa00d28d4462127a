#include "ui/UIBasicActions.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/scene/Bindings.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIManager.h"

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

} // namespace

VANTOR_COMPONENT(UIBasicActions);

void UIBasicActions::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(parentForPopups, parentForModePanels, dailyRewardsIndicatorTransform, specialOffersIcon,
                  timedOffersIcon);
    // The system's own.

    // The city.

    // VIPs and the player.

    // Timed events.

    // The shop.

    // Rewards and offers.

    // Friends.
}

void UIBasicActions::Update()
{
    UIManager* ui = UIManager::FindInstance();
    if (!ui)
        return;
    if (ui->IsMapTransitionActive.Value())
        popupsQueue.clear();
    else if (!ui->IsActiveFullscreenAnimation.Value())
        ReleaseNext();
}

void UIBasicActions::ReleaseNext()
{
    // Celebrations play even over a popup.
    if (!animationsQueue.empty())
        return TakeFirst(animationsQueue).action();

    const bool passesOverPopups = std::exchange(shopLoadSoftlock, false);
    if (UIManager::Instance().IsActiveAnyPopup.Value() && !passesOverPopups)
        return;
    if (!popupsQueue.empty())
        TakeFirst(popupsQueue)();
    else if (!deltaPopupsQueue.empty() && deltaPopupsQueue.front()->IsReady())
        TakeFirst(deltaPopupsQueue)->Show();
}

void UIBasicActions::Enqueue(Callback request)
{
    popupsQueue.push_back(std::move(request));
}

void UIBasicActions::EnqueueOverPopups(Callback request)
{
    shopLoadSoftlock = true;
    Enqueue(std::move(request));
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

void UIBasicActions::LoadPopup(EPopupsType, PopupSteps, Callback) {}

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

void UIBasicActions::HideSpecialOfferIcon()
{
    specialOffersIcon->SetActive(false);
}

} // namespace vantor
