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
    Routine Slide(Vec2 from, Vec2 to, EasingFunction easing);

    /// How far it slides, in units of 40 pixels: on screens up to 16:9, and on wider ones.
    float magnitudeFor16x9;
    float magnitudeFor19_5x9;
    /// Both are fixed by the first showing.
    std::optional<Vec2> start;
    Vec2 end;
};

} // namespace vantor
