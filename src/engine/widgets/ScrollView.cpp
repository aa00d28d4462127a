/*
 * Keeps a scroll offset, 0 at the start and growing to the travel, which is how much longer the
 * content is than the window. Drags, the wheel and direct calls change the offset, and the layout
 * step turns it into the positions of the content and the thumb. The late update measures speed
 * during a drag, and afterwards coasts and pulls the offset back into range.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

// Rates of decay, for each second.
constexpr float Friction = 3.5f;
constexpr float Spring = 16;

constexpr float NotchLength = 130;
constexpr float OverdragResistance = 0.35f;

} // namespace

VANTOR_COMPONENT(ScrollView);

void ScrollView::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(content, horizontal, centreWhenFits, thumb);
}

void ScrollView::OnCreate()
{
    GetNode().clipsChildren = true;
    RequestLayout();
}

float ScrollView::Travel() const
{
    const Vec2 excess = content->Size() - GetNode().Size();
    return std::max(horizontal ? excess.x : excess.y, 0.f);
}

float ScrollView::Overshoot() const
{
    // Signed: with a travel of 200, an offset of -30 gives -30, and 230 gives 30; within the range
    // it is 0.
    return offset - std::clamp(offset, 0.f, Travel());
}

float ScrollView::Position() const
{
    return Clamp01(offset / Travel());
}

void ScrollView::SetPosition(float fraction)
{
    // Pending layout could still change the sizes that `Travel()` compares, so it is settled
    // first.
    Scene::Current().SettleLayout();
    offset = Clamp01(fraction) * Travel();
    velocity = 0;
    UpdateLayout();
}

void ScrollView::ScrollTo(const Node& item)
{
    // From position 0, the forward distance between the item's centre and the window's is exactly
    // the offset that centres it: 500 of a travel of 800 gives 0.625. The clamp in `SetPosition`
    // holds items near the ends.
    SetPosition(0);
    const Vec2 place = GetNode().ToWorld().Inverse()(item.WorldRect().Centre());
    SetPosition(Forward(place - GetNode().LocalRect().Centre()) / Travel());
}

void ScrollView::OnBeginDrag(const PointerEvent&)
{
    dragging = true;
    velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    offset -=
        Forward(GetNode().ToWorld().Inverse().Direction(event.delta)) * (Overshoot() == 0 ? 1 : OverdragResistance);
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    dragging = false;
}

void ScrollView::OnScroll(float notches)
{
    velocity = 0;
    offset = std::clamp(offset - notches * NotchLength, 0.f, Travel());
}

void ScrollView::LateUpdate()
{
    const float step = Time::UnscaledDelta;
    if (dragging && step > 0) {
        velocity = Mix(velocity, (offset - offsetBefore) / step, 0.4f);
    } else {
        // The exponentials make the decay depend on elapsed time rather than on the frame rate.
        // Past an end the speed dies at the rate of 32 instead of 3.5, so that the spring soon
        // wins.
        velocity *= std::abs(velocity) < 5 ? 0 : std::exp(-(Overshoot() == 0 ? Friction : 2 * Spring) * step);
        offset += velocity * step;
        // Takes away about 23% of the overshoot in a frame of 1/60 second, and all that is left
        // once it is under half a unit, which an exponential alone would never quite reach.
        offset -= Overshoot() * (std::abs(Overshoot()) < 0.5f ? 1 : 1 - std::exp(-Spring * step));
    }
    // `offsetBefore` holds the offset of the last late update, so this catches a move by drag or
    // wheel as well as by coasting.
    if (std::exchange(offsetBefore, offset) != offset)
        UpdateLayout();
}

void ScrollView::UpdateLayout()
{
    const Rect window = GetNode().LocalRect();
    const Rect inner = content->LocalRect();
    const Vec2 now = content->LocalPosition();
    const Vec2 room = window.Size() - inner.Size();
    const float middle = centreWhenFits ? std::max(horizontal ? room.x : room.y, 0.f) / 2 : 0;
    content->SetLocalPosition(horizontal ? Vec2{window.min.x - inner.min.x - offset + middle, now.y}
                                         : Vec2{now.x, window.max.y - inner.max.y + offset - middle});
    if (!thumb)
        return;
    thumb->SetActive(Travel() > 0);
    // The same point serves as anchor and pivot, so the thumb touches its parent's edge at either
    // end without leaving it. Vertically it is inverted, as y points up.
    const Vec2 place = horizontal ? Vec2{Position(), 0.5f} : Vec2{0.5f, 1 - Position()};
    thumb->SetAnchors({place, place});
    thumb->SetPivot(place);
}

} // namespace vantor
