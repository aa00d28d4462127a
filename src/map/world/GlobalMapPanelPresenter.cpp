#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"

namespace vantor {

/// The panel behind the picture of the world.
class GlobalMapPanelPresenter final : public Component {
    void OnCreate() override { image = GetNode().Get<Image>(); }

    Ref<Image> image;
};

VANTOR_COMPONENT(GlobalMapPanelPresenter);

} // namespace vantor
