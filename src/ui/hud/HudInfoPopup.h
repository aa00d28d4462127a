#pragma once

#include "ui/hud/SlidingPanel.h"

#include <string>

namespace vantor {

class Text;

/// The toast: one line of news over whatever is on the screen.
class HudInfoPopup final : public SlidingPanel {
public:
    HudInfoPopup() : SlidingPanel(6, 8.5f) {}

    /// A toast that is still showing takes the new text, and leaves when its first showing is over.
    void ShowInfoPopup(const std::string& info);

    void Expose(Bindings& bindings) override;

private:
    Ref<Text> text;
};

} // namespace vantor
