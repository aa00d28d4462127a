#pragma once

#include "ui/hud/SlidingPanel.h"

namespace vantor {

class Text;

/// The player's career in three numbers. It slides over the HUD, and is no registered popup.
class StatisticPopup final : public SlidingPanel {
public:
    StatisticPopup() : SlidingPanel(8, 11) {}

    void ShowStatisticPopup();

    void Expose(Bindings& bindings) override;

private:
    Ref<Text> reset;
    Ref<Text> vips;
    Ref<Text> income;
    RoutineHandle anim;
};

} // namespace vantor
