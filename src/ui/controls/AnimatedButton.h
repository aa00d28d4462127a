#pragma once

#include "engine/base/Math.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"

namespace vantor {

class Animator;

/// Takes over the `Button` on its node, and answers a tap with the clip "ButtonAnimation", which must end by calling
/// `OnButtonAnimationEnd`. Taps during the clip are ignored.
class AnimatedButton final : public Component {
public:
    /// What the template binds; it is called before `Clicked` is raised.
    Action onClick;
    Event<> Clicked;
    bool InvokeWhenAnimationEnded = false;

    void StartAnimation();
    void StartAnimationWithoutInvokeAction();
    void OnClick();
    void OnButtonAnimationEnd();
    void Reset();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnDisable() override;

    bool Begin();
    Routine Vanish();

    Ref<Animator> animator;
    Vec2 restScale;
    bool hideWhenPopupIsShow = true;
    bool animationStarted = false;
    bool animationWithoutInvoke = false;
};

} // namespace vantor
