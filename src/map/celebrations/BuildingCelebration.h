#pragma once

#include "engine/scene/Node.h"

namespace vantor {

class Animator;
class Text;

/// What the two celebrations of a building share. The hub starts one at a time, and the clip that ends it must call
/// `ClickedLeaveAnimation` both here and on the node's `FullScreenAnimatorController`.
class BuildingCelebration : public Component {
public:
    void ClickedLeaveAnimation() { mainParent->SetActive(false); }

    void Expose(Bindings& bindings) override;

protected:
    void OnDisable() override { registration.End(); }

    /// Holds back popups, other celebrations and the tutorial.
    void ClaimScreen() const;
    /// The header takes the building's name.
    void SetStage(const std::vector<Ref<Node>>& hidden, const std::vector<Ref<Node>>& shown, const char* headerKey,
                  int templateID) const;

    Ref<Animator> animator;
    /// To the buildings' news, for as long as the component is enabled.
    Subscription registration;

private:
    Ref<Node> mainParent;
    Ref<Text> bigLabel;
};

} // namespace vantor
