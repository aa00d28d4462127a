#include "ui/hud/SlidingPanel.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/scene/Bindings.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

constexpr float PixelsPerUnit = 40;
constexpr float SlideRate = 2;

} // namespace

void SlidingPanel::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(magnitudeFor16x9, magnitudeFor19_5x9);
}

Routine SlidingPanel::SlideInAndOut(float staySeconds)
{
    const float magnitude = Screen::Aspect() <= 16.f / 9 ? magnitudeFor16x9 : magnitudeFor19_5x9;
    co_await EndOfFrame();
    if (!start) {
        start = GetNode().Position();
        end = *start + Vec2{magnitude * PixelsPerUnit, 0};
    }
    co_await Slide(*start, end, Easing::BackOut);
    co_await Seconds(staySeconds);
    co_await Slide(end, *start, Easing::CubicIn);
    GetNode().SetActive(false);
}

Routine SlidingPanel::Slide(Vec2 from, Vec2 to, EasingFunction easing)
{
    for (float t = 0; t < 1;) {
        t += Time::Delta * SlideRate;
        GetNode().SetPosition(Tween::Lerp(from, to, t, easing));
        co_await NextFrame();
    }
}

} // namespace vantor
