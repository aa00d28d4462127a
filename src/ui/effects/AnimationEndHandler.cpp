#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"

namespace vantor {

/// Lets a clip switch its animator off, which leaves the node in its last pose.
class AnimationEndHandler final : public Component {
public:
    void OnAnimationEnd()
    {
        if (DisableAnimatorWhenAnimationEnd)
            GetNode().Require<Animator>().SetEnabled(false);
    }

    void Expose(Bindings& bindings) override
    {
        EXPOSE_FIELDS(DisableAnimatorWhenAnimationEnd);
        EXPOSE_METHODS(OnAnimationEnd);
    }

private:
    bool DisableAnimatorWhenAnimationEnd = false;
};

VANTOR_COMPONENT(AnimationEndHandler);

} // namespace vantor
