/*
 * Keeps a popup's life in step with UIManager, which holds the registry and the flag for an open
 * popup. Creation closes the others and registers this one once the game is ready; destruction
 * takes it out again.
 */
#include "ui/BasePopupPresenter.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/scene/Bindings.h"
#include "ui/UIManager.h"

namespace vantor {

void BasePopupPresenter::Expose(Bindings& bindings)
{
    EXPOSE_METHODS(HidePopup);
}

void BasePopupPresenter::OnCreate()
{
    UIManager& ui = UIManager::Instance();
    // The others are closed before Bind, while a new popup is not yet registered itself.
    if (!AllowOtherPopups(MyType()))
        ui.HideAllPopups();
    ui.PopupCreatedOrDestroyed.Raise();
    Bind();
}

void BasePopupPresenter::OnDestroy()
{
    EndSubscriptions();
    // The manager may already be gone when the whole scene is torn down.
    if (UIManager* ui = UIManager::FindInstance()) {
        ui->UnregisterPopup(*this);
        ui->PopupCreatedOrDestroyed.Raise();
    }
}

void BasePopupPresenter::RemoteBindsActivation()
{
    if (!bound)
        Bind();
}

void BasePopupPresenter::Bind()
{
    bound = true;
    Watch(InitGameBehaviour::WhenReady(), [this] { UIManager::Instance().RegisterPopup(*this); });
}

void BasePopupPresenter::HidePopup()
{
    // Closing often pays a reward, so a popup whose closing closes all popups must not reach itself again.
    if (hiding || GetNode().IsBeingDestroyed())
        return;
    hiding = true;
    // Lowers the flag on leaving the scope, so a popup that refused to close can be asked again,
    // even after an exception.
    const Subscription whenDone([this] { hiding = false; });
    OnHide();
}

void BasePopupPresenter::Open()
{
    UIManager::Instance().IsActiveAnyPopup.Set(true);
    IsActive = true;
    GetNode().SetActive(true);
}

bool BasePopupPresenter::TryOpen()
{
    if (UIManager::Instance().IsActiveAnyPopup.Value())
        return false;
    Open();
    return true;
}

void BasePopupPresenter::Close()
{
    UIManager& ui = UIManager::Instance();
    IsActive = false;
    GetNode().Destroy();
    ui.PopupDisabeled();
    ui.IsActiveAnyPopup.Set(false);
}

} // namespace vantor
