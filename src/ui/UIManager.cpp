/*
 * Keeps the registry of popups and passes map calls on to two overlays that are registered from
 * outside. Registering and unregistering both end in RecountPopups, which publishes the count and
 * the open flag, and OnCreate switches the camera layers from that flag. SetPopupsOrder starts a
 * routine that raises the release events one after another. The registry stays in order of
 * registration, and the lookups depend on that order when two popups share a type.
 */
#include "ui/UIManager.h"

#include "core/definition/IConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "ui/BasePopupPresenter.h"
#include "ui/camera/CameraLayerTool.h"

#include <algorithm>

namespace vantor {
namespace {

// In seconds: both the pause between two releases and the time between two looks at
// RemoteMessagesWaiting.
constexpr float ReleaseInterval = 1;

} // namespace

VANTOR_COMPONENT(UIManager);

// The buildings and their labels are not drawn behind a popup.
void UIManager::OnCreate()
{
    Watch(IsActiveAnyPopup, [](bool open) {
        if (const CameraLayerTool* camera = CameraLayerTool::FindInstance()) {
            camera->SetLayer(ECameraLayer::Popup, open);
            camera->SetLayer(ECameraLayer::Buildings, !open);
            camera->SetLayer(ECameraLayer::BuildingsInfo, !open);
        }
    });
}

void UIManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Initialized);
}

void UIManager::RegisterPopup(BasePopupPresenter& presenter)
{
    // A popup that registers twice keeps its one entry and its place, since a later place could
    // cost it the type's slot.
    if (std::find(popups.begin(), popups.end(), Ref(presenter)) == popups.end())
        popups.emplace_back(presenter);
    RecountPopups();
}

void UIManager::UnregisterPopup(const BasePopupPresenter& presenter)
{
    std::erase_if(popups, [&](const auto& popup) { return !popup || popup.Get() == &presenter; });
    RecountPopups();
}

void UIManager::RecountPopups()
{
    // Types are counted, not popups: two shops and one info popup give 2.
    const auto count = static_cast<int>(RegistredPopups().size());
    ActivePopupsCount.Set(count);
    IsActiveAnyPopup.Set(count > 0);
}

BasePopupPresenter* UIManager::FindPopup(EPopupsType type) const
{
    // The earliest match wins; a later popup of the type is found only after the first has gone.
    for (const Ref<BasePopupPresenter>& popup : popups)
        if (popup && popup->MyType() == type)
            return popup.Get();
    return nullptr;
}

BasePopupPresenter* UIManager::GetPopup(EPopupsType type) const
{
    BasePopupPresenter* popup = FindPopup(type);
    if (!popup)
        Log::Warning("Popup {} was not register in UIManager.", NameOf(type));
    return popup;
}

std::vector<EPopupsType> UIManager::RegistredPopups() const
{
    std::vector<EPopupsType> types;
    // An entry is listed only if the lookup by its type leads back to it, which leaves one entry
    // for each type.
    for (const Ref<BasePopupPresenter>& popup : popups)
        if (popup && FindPopup(popup->MyType()) == popup.Get())
            types.push_back(popup->MyType());
    return types;
}

void UIManager::HideAllPopupsWithout(std::optional<EPopupsType> kept)
{
    // A popup that closes may open another, so the walk is over a copy.
    for (const Ref<BasePopupPresenter>& popup : std::vector(popups)) {
        // Caught for each popup, so that one failure does not leave the rest open.
        try {
            // With kept empty the comparison is unequal for every type, so HideAllPopups reaches
            // all of them.
            if (popup && popup->MyType() != kept)
                popup->HidePopup();
        } catch (const std::exception& error) {
            Log::Warning("A popup failed to close: {}", error.what());
        }
    }
}

void UIManager::PopupDisabeled()
{
    // An empty list also counts as nothing shown. This only lowers the flag, and the count of
    // registered types stays as it was.
    if (std::none_of(popups.begin(), popups.end(), [](const auto& popup) { return popup && popup->IsActive; }))
        IsActiveAnyPopup.Set(false);
}

void UIManager::SetPopupsOrder()
{
    const bool offerFirst = CurrentConfig().GetSpecialOfferDisplayBeforeDeltaPopups();
    StartRoutine(offerFirst ? ReleaseOfferFirst() : ReleaseRemoteMessagesFirst());
}

Routine UIManager::ReleaseOfferFirst()
{
    SpecialOfferReleased.Raise();
    co_await Seconds(ReleaseInterval);
    co_await ReleaseRemoteMessages();
    GiftsReleased.Raise();
}

Routine UIManager::ReleaseRemoteMessagesFirst()
{
    co_await ReleaseRemoteMessages();
    SpecialOfferReleased.Raise();
    co_await Seconds(ReleaseInterval);
    GiftsReleased.Raise();
}

Routine UIManager::ReleaseRemoteMessages()
{
    RemoteMessagesReleased.Raise();
    // The flag is read right after the event and then once a second, so what follows can start up
    // to about a second after it falls.
    while (RemoteMessagesWaiting)
        co_await Seconds(ReleaseInterval);
}

void UIManager::ShowClouds()
{
    if (mapTransitionPresenter)
        mapTransitionPresenter->ShowClouds();
}

void UIManager::ShowClouds(EFlyingDirection direction)
{
    if (mapTransitionPresenter)
        mapTransitionPresenter->ShowClouds(direction);
}

void UIManager::ShowCloudsAnimationWithoutPlane()
{
    if (mapTransitionPresenter)
        mapTransitionPresenter->ShowFullCloudsAnimationWithoutPlane();
}

void UIManager::ShowGlobalMap(EMap source, EMap target, std::function<void()> endOfAnimation)
{
    if (!globalMapPresenter)
        return;
    globalMapPresenter->SetPathsVisility(true);
    globalMapPresenter->SetAllCityVisible();
    globalMapPresenter->ScrollMap(source, target, std::move(endOfAnimation));
}

void UIManager::ShowGlobalMap(EMap city, std::function<void()> endOfAnimation, float waitTime)
{
    if (!globalMapPresenter)
        return;
    globalMapPresenter->SetPathsVisility(true);
    globalMapPresenter->UnlockCityWithoutPlane(city, std::move(endOfAnimation), waitTime);
}

std::optional<Stream<bool>> UIManager::TransitionAnimation() const
{
    // The combined stream needs both sources, whereas IsTransitionPlaying can answer with one
    // overlay.
    if (!mapTransitionPresenter || !globalMapPresenter)
        return std::nullopt;
    return CombineLatest(std::logical_or<bool>(), mapTransitionPresenter->AnimationPlaying,
                         globalMapPresenter->AnimationPlaying);
}

bool UIManager::IsTransitionPlaying() const
{
    return (mapTransitionPresenter && mapTransitionPresenter->AnimationPlaying.Value()) ||
           (globalMapPresenter && globalMapPresenter->AnimationPlaying.Value());
}

} // namespace vantor
