/*
 * Publishes itself to the UI manager once the game is ready, so that other code can reach it
 * there. Leaving hides the ribbon and lowers both this controller's visibility flag and the
 * manager's animation flag.
 */
#include "ui/effects/FullScreenAnimatorController.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/scene/Bindings.h"
#include "ui/UIManager.h"

namespace vantor {

VANTOR_COMPONENT(FullScreenAnimatorController);

void FullScreenAnimatorController::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(ribonAnimator);
    EXPOSE_METHODS(ClickedLeaveAnimation);
}

void FullScreenAnimatorController::OnCreate()
{
    Watch(InitGameBehaviour::WhenReady(), [this] { UIManager::Instance().FullScreenAnimator = this; });
}

void FullScreenAnimatorController::ClickedLeaveAnimation()
{
    ribonAnimator->SetActive(false);
    AnimatorIsVisible.Set(false);
    UIManager::Instance().IsActiveFullscreenAnimation.Set(false);
}

} // namespace vantor
