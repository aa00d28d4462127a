/*
 * Gives both celebrations their common steps: claiming the screen, then setting the stage with its
 * header. The derived class loads the art and plays the clip, and the clip's end hides the shared
 * parent.
 */
#include "map/celebrations/BuildingCelebration.h"

#include "core/definition/IConfig.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "ui/UIManager.h"
#include "ui/effects/FullScreenAnimatorController.h"
#include "ui/localization/Texts.h"

namespace vantor {

void BuildingCelebration::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(mainParent, bigLabel, animator);
    EXPOSE_METHODS(ClickedLeaveAnimation);
}

void BuildingCelebration::ClaimScreen() const
{
    // Two flags are raised, one for the whole interface and one on this node's controller, which
    // the node must therefore have.
    UIManager::Instance().IsActiveFullscreenAnimation.Set(true);
    GetNode().Require<FullScreenAnimatorController>().AnimatorIsVisible.Set(true);
}

void BuildingCelebration::SetStage(const std::vector<Ref<Node>>& hidden, const std::vector<Ref<Node>>& shown,
                                   const char* headerKey, int templateID) const
{
    // Hiding goes first, so a node in both lists ends up shown.
    for (const Ref<Node>& node : hidden)
        node->SetActive(false);
    for (const Ref<Node>& node : shown)
        node->SetActive(true);
    const std::string name = GetTextOrReturnKeyFromLockit(CurrentConfig().GetLockitNameForBuilding(templateID));
    bigLabel->Set(GetFormattedTextFromLockit(headerKey, name));
}

} // namespace vantor
