/*
 * Moves the panel along x by a distance chosen from the screen's shape, waits, and brings it back.
 * The whole showing is one routine that awaits a shorter one for each direction.
 */
#include "ui/hud/SlidingPanel.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/scene/Bindings.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

constexpr float PixelsPerUnit = 40;
// Progress gained per second: at 2, one crossing takes half a second.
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
    // The resting place is read once. Reading it again on a later showing could pick up a panel
    // halfway across. A magnitude of 5 puts the far end 200 pixels to the right.
    if (!startX) {
        startX = GetNode().Position().x;
        endX = *startX + magnitude * PixelsPerUnit;
    }
    co_await Slide(*startX, endX, Easing::BackOut);
    co_await Seconds(staySeconds);
    co_await Slide(endX, *startX, Easing::CubicIn);
    GetNode().SetActive(false);
}

Routine SlidingPanel::Slide(float fromX, float toX, EasingFunction easing)
{
    for (float t = 0; t < 1;) {
        t += Time::Delta * SlideRate;
        // The height is read afresh each frame, so a panel moved vertically meanwhile is not
        // pulled back.
        GetNode().SetPosition({Tween::Lerp(fromX, toX, t, easing), GetNode().Position().y});
        co_await NextFrame();
    }
}

} // namespace vantor
