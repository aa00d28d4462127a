#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vantor {

class Image;
class Text;
struct BonusData;

/// One bonus as a line of text, with what the next level adds beside it.
class VipBonusPanel final : public Component {
public:
    void SetBonusPanel(const BonusData& bonus, bool ShowLevelUpPanel);
    Color& OverlayColor() const;

    void Expose(Bindings& bindings) override;

private:
    /// Fits the line to its text.
    void UpdateControl();

    Ref<Image> Overlay;
    Ref<Text> bonusText;
    Ref<Node> levelUpPanel;
    Ref<Node> levelUpArrow;
    Ref<Text> levelUpValue;
    /// The line of a crowded page takes its type size from the screen's shape.
    bool smallVariant = false;
};

} // namespace vantor
