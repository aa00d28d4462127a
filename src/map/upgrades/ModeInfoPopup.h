#pragma once

#include "engine/scene/Node.h"
#include "map/EBuildingUpgradeMode.h"

namespace vantor {

class Image;
class Text;

/// The panel that slides in and explains an upgrade mode. It follows the map from one to the other, and goes when
/// the map leaves them.
class ModeInfoPopup final : public Component {
public:
    void ShowPopup(EBuildingUpgradeMode mode);

    void Expose(Bindings& bindings) override;

private:
    void Fill(EBuildingUpgradeMode mode);
    Routine SlideIn();

    Color staffColor;
    std::string staffHeaderLockit;
    std::string staffMessageLockit;
    Color constructionColor;
    std::string constructionHeaderLockit;
    std::string constructionMessageLockit;
    Ref<Image> bg;
    Ref<Text> header;
    Ref<Text> description;
    /// How far it slides, in world units.
    float magnitudeFor16x9 = 8;
    float magnitudeFor19_5x9 = 11;
};

} // namespace vantor
