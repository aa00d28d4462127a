#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"

namespace vantor {

/// Keeps a label that is meant for whoever edits the template from the player.
class HideTextInProd final : public Component {
    void Start() override { GetNode().Require<Text>().color = Palette::Clear; }
};

VANTOR_COMPONENT(HideTextInProd);

} // namespace vantor
