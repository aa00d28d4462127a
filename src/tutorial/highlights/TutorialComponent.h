#pragma once

#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"
#include "tutorial/highlights/ETutorialAnimationType.h"

#include <string>

namespace vantor {

/// Tags a control or a part of the map, so that the tutorial's steps can reveal it and point at it.
/// It registers with the manager even while its node is inactive.
class TutorialComponent final : public Component {
public:
    std::string ID;
    /// The node keeps itself inactive until a step reveals it, whoever activates it meanwhile.
    bool HideObject = false;
    bool IsWorldPosition = false;
    /// The highlight is drawn over popups.
    bool MoveUpCanvas = false;
    /// The arrow comes from above instead of from below.
    bool SwipeArrow = false;
    Property<bool> IsHidden;

    /// Tags for nodes whose identity only code knows.
    static void TagInPopup(Node& node, std::string id);
    static void TagOnMap(Node& node, std::string id);

    void ShowObject();
    void AnimateObject(bool animate) { Animate(ETutorialAnimationType::Circle, animate); }
    void AnimateArrow(bool animate) { Animate(ETutorialAnimationType::Arrow, animate); }
    void AnimateFinger(bool animate) { Animate(ETutorialAnimationType::Finger, animate); }
    /// A highlight asked for while its node is inactive waits for it, and then comes as asked. One that was up when the
    /// node went comes back as an arrow.
    void Animate(ETutorialAnimationType type, bool animate);

    void Expose(Bindings& bindings) override;

private:
    void OnLoad() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    static TutorialComponent& On(Node& node);
    void RegisterAs(std::string id);
    void RegisterToManager();
    void RemoveWidget();

    /// A widget is up, and a step wants one, of that kind.
    bool isAnimating = false;
    bool enableAnimation = false;
    ETutorialAnimationType animationType = ETutorialAnimationType::Arrow;
};

} // namespace vantor
