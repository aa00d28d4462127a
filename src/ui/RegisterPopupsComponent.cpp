#include "engine/scene/Bindings.h"
#include "ui/BasePopupPresenter.h"

namespace vantor {

/// Registers the popups that stand among its children from the start, active or not.
class RegisterPopupsComponent final : public Component {
    void OnCreate() override
    {
        for (const auto& child : GetNode().Children())
            if (auto* popup = child->Get<BasePopupPresenter>())
                popup->RemoteBindsActivation();
    }
};

VANTOR_COMPONENT(RegisterPopupsComponent);

} // namespace vantor
