#pragma once

#include "engine/animation/Easing.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace vantor {

/// A panel that slides in from the left, stays for a moment, slides back and deactivates itself.
class SlidingPanel : public Component {
public:
    void Expose(Bindings& bindings) override;

protected:
    SlidingPanel(float narrow, float wide) : magnitudeFor16x9(narrow), magnitudeFor19_5x9(wide) {}

    Routine SlideInAndOut(float staySeconds);

private:
    Routine Slide(float fromX, float toX, EasingFunction easing);

    /// How far it slides, in units of 40 pixels: on screens up to 16:9, and on wider ones.
    float magnitudeFor16x9;
    float magnitudeFor19_5x9;
    /// Its way across is fixed by the first showing; it slides at whatever height it stands at.
    std::optional<float> startX;
    float endX = 0;
};

} // namespace vantor
