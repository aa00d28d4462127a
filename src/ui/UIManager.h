#pragma once

#include "core/startup/ManagerBase.h"
#include "engine/reactive/Stream.h"
#include "shop/EShopCategory.h"
#include "ui/EPopupsType.h"
#include "ui/MapOverlays.h"

namespace vantor {

class BasePopupPresenter;

/// Knows which popups exist, and holds the flags that the rest of the game reads before it acts.
class UIManager final : public ManagerBase, public SceneInstance<UIManager> {
public:
    /// Some popup is open, or is being opened.
    Property<bool> IsActiveAnyPopup;
    /// A building's celebration fills the screen.
    Property<bool> IsActiveFullscreenAnimation;
    /// The map is changing city.
    Property<bool> IsMapTransitionActive;
    Property<EShopCategory> ActiveShopPopup{EShopCategory::None};
    /// The number of registered types.
    Property<int> ActivePopupsCount;
    Property<bool> DialogueVisible;
    Property<bool> NewVipPopupIsVisible;
    /// The loading screen still covers the game.
    Property<bool> CourtainIsShow{true};
    /// The box-opening scene while it is open.
    Property<Ref<Component>> OpenBoxScenePresenter;

    /// The box-opening scene, open or not, and the celebrations' ribbon.
    Ref<Component> OpenBoxScenePresenterInHierarchy;
    Ref<Component> FullScreenAnimator;

    /// The VIP indicator hides at this.
    Event<> PopupCreatedOrDestroyed;

    /// What waits behind the welcome popup hears here that its turn has come.
    Event<> RemoteMessagesReleased;
    Event<> SpecialOfferReleased;
    Event<> GiftsReleased;
    /// The remote messages' manager keeps this up to date; the things behind them wait while it is true.
    bool RemoteMessagesWaiting = false;

    void Init(bool retry) override;

    /// The first popup of a type holds the type's slot, and the next takes over when it goes.
    void RegisterPopup(BasePopupPresenter& presenter);
    void UnregisterPopup(const BasePopupPresenter& presenter);
    /// Warns and gives null when the type is not registered.
    BasePopupPresenter* GetPopup(EPopupsType type) const;
    std::vector<EPopupsType> RegistredPopups() const;
    bool IsRegistered(EPopupsType type) const { return FindPopup(type) != nullptr; }

    template <class Presenter>
    Presenter* GetPopup() const
    {
        return dynamic_cast<Presenter*>(GetPopup(Presenter::Type));
    }

    void HideAllPopups() { HideAllPopupsWithout(std::nullopt); }
    void HideAllPopupsWithout(std::optional<EPopupsType> kept);
    /// Lowers `IsActiveAnyPopup` when no popup counts itself as shown.
    void PopupDisabeled();
    /// Sets the count and `IsActiveAnyPopup` from the registry.
    void RecountPopups();

    /// Releases the remote messages, the special offer and the gifts, in the order that the definition asks for.
    void SetPopupsOrder();

    void RegisterMapTransitionPresenter(MapTransitionOverlay& presenter) { mapTransitionPresenter = presenter; }
    void RegisterGlobalMap(GlobalMapOverlay& presenter) { globalMapPresenter = presenter; }
    /// These do nothing while their overlay is not registered.
    void ShowClouds();
    void ShowClouds(EFlyingDirection direction);
    void ShowCloudsAnimationWithoutPlane();
    void ShowGlobalMap(EMap source, EMap target, std::function<void()> endOfAnimation);
    void ShowGlobalMap(EMap city, std::function<void()> endOfAnimation, float waitTime);
    /// Whether either overlay plays; nothing until both are registered.
    std::optional<Stream<bool>> TransitionAnimation() const;
    bool IsTransitionPlaying() const;

    void RegisterOpenBoxScene(Component& presenter) { OpenBoxScenePresenter.Set(presenter); }
    void UnregisterOpenBoxScene() { OpenBoxScenePresenter.Set(nullptr); }

private:
    void OnCreate() override;

    BasePopupPresenter* FindPopup(EPopupsType type) const;
    Routine ReleaseOfferFirst();
    Routine ReleaseRemoteMessagesFirst();
    Routine ReleaseRemoteMessages();

    std::vector<Ref<BasePopupPresenter>> popups;
    Ref<MapTransitionOverlay> mapTransitionPresenter;
    Ref<GlobalMapOverlay> globalMapPresenter;
};

} // namespace vantor
