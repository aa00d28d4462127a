#pragma once

#include "ui/hud/SlidingPanel.h"

#include <optional>
#include <string>

namespace vantor {

class Text;

/// The toast: one line of news over whatever is on the screen. Over the map it stands at the height its template gives,
/// clear of the bars and of the panels of the map's modes; over a popup, whose title is at the top, it stands lower.
class HudInfoPopup final : public SlidingPanel {
public:
    HudInfoPopup() : SlidingPanel(6, 8.5f) {}

    /// A toast that is still showing takes the new text, and leaves when its first showing is over.
    void ShowInfoPopup(const std::string& info);

    void Expose(Bindings& bindings) override;

private:
    Ref<Text> text;
    /// From the foot of the screen, while a popup is open.
    float heightOverPopups = 62;
    std::optional<float> heightOverMap;
};

} // namespace vantor
