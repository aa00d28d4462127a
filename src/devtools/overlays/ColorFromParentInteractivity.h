#pragma once

#include "engine/base/Palette.h"
#include "engine/scene/Component.h"

namespace vantor {

class Text;

/// Colours a button's label by whether the button can be pressed.
class ColorFromParentInteractivity final : public Component {
public:
    void HandleChange(bool toActive);
    void Expose(Bindings& bindings) override;

private:
    Ref<Text> text;
    Color whenInteractive = Palette::White;
    Color whenNotInteractive = Palette::Black;
};

} // namespace vantor
