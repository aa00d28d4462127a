/*
 * Queues device reports as closures and plays them back in order when `Dispatch` runs. Each
 * pointer keeps its position and the nodes it hovers, presses and drags. A move is cut into steps,
 * and each step may begin a drag, then updates the hover, then tells the nodes. Nodes are held by
 * `Ref`, so one destroyed by a handler simply hears no more.
 */
#include "engine/input/Input.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

constexpr float DragThreshold = 14;
/// A held pointer is followed in steps no longer than this, so that a fast swipe misses nothing on its way.
constexpr float LongestStep = 48;

// Visits the enabled targets of one node, or nothing for null. The count is read again on each
// turn because a visit may change the components, and an exception from one target is logged
// without keeping the event from the next.
template <class Visitor>
void ForEachTarget(const Node* node, Visitor visit)
{
    for (std::size_t i = 0; node && i < node->Components().size(); ++i)
        if (Component& component = *node->Components()[i]; component.IsActiveAndEnabled())
            if (auto* target = dynamic_cast<PointerTarget*>(&component))
                LogExceptions([&] { visit(*target); });
}

void Tell(Ref<Node> node, void (PointerTarget::*handler)(const PointerEvent&), PointerEvent event)
{
    ForEachTarget(node.Get(), [&](PointerTarget& target) { (target.*handler)(event); });
}

// Climbs from the node to the nearest one with a target that takes drags, and gives null when the
// climb runs out of parents.
Node* DragTaker(Node* node)
{
    bool takes = false;
    ForEachTarget(node, [&](const PointerTarget& target) { takes |= target.TakesDrags(); });
    return takes || !node ? node : DragTaker(node->Parent());
}

// Counts the edges crossed to the right of the point; an odd count is inside. In a square from 0
// to 10, the point (5, 5) crosses only the edge at x = 10. Level edges fail the first test, so the
// division never meets zero. The polygon must not be empty.
bool PolygonContains(const std::vector<Vec2>& polygon, Vec2 point)
{
    bool inside = false;
    Vec2 a = polygon.back();
    for (const Vec2 b : polygon) {
        inside ^= (a.y > point.y) != (b.y > point.y) && point.x < Mix(a.x, b.x, (point.y - a.y) / (b.y - a.y));
        a = b;
    }
    return inside;
}

bool TakesPointerAt(const SeenNode& seen, Vec2 point)
{
    const Node& node = *seen.node;
    // A determinant of 0 means that the node is squashed flat and has no inverse for the step
    // below.
    if (!seen.interactive || !node.MayTakePointer() || !seen.clip.Contains(point) || node.ToWorld().Determinant() == 0)
        return false;
    const Vec2 local = node.ToWorld().Inverse()(point);
    if (!(node.hitArea.empty() ? node.LocalRect().Contains(local) : PolygonContains(node.hitArea, local)))
        return false;
    bool listens = node.BlocksPointer();
    ForEachTarget(&node, [&](const PointerTarget&) { listens = true; });
    return listens;
}

} // namespace

Input::Input() = default;
Input::~Input() = default;

bool Input::WasPressed(EKey key) const
{
    return std::ranges::count(keysPressed, key) > 0;
}

std::optional<Vec2> Input::HeldPosition() const
{
    // The map is ordered by id, so `Mouse`, at -1, comes ahead of fingers numbered from 0.
    for (const auto& [id, pointer] : pointers)
        if (pointer.state.pressed)
            return pointer.state.position;
    return std::nullopt;
}

int Input::HeldCount() const
{
    return static_cast<int>(
        std::ranges::count_if(pointers, [](const auto& entry) { return entry.second.state.pressed; }));
}

// A frame's input is delivered on the picture that the player saw, unless the tree has changed under it.
Node* Input::NodeAt(Vec2 point)
{
    const std::vector<SeenNode>* shown = dispatching ? Camera::Instance().LastPainted() : nullptr;
    if (!shown) {
        if (!dispatching || seenAt != Node::PointerTreeChanges()) {
            Camera::Instance().Look(seen, ELook::Pointer);
            seenAt = Node::PointerTreeChanges();
            // `takers` points into `seen`, so it must be rebuilt once that list has been filled
            // again.
            takersOf = nullptr;
        }
        shown = &seen;
    }
    // A swipe is followed in several steps a frame, all over the same list, most of which never takes the pointer.
    if (takersOf != shown) {
        takers.clear();
        for (const SeenNode& at : *shown)
            if (at.interactive && at.node->MayTakePointer())
                takers.push_back(&at);
        takersOf = shown;
    }
    // Searched from the back, because the later nodes of the list lie on top.
    const auto hit =
        std::find_if(takers.rbegin(), takers.rend(), [point](const auto* at) { return TakesPointerAt(*at, point); });
    return hit == takers.rend() ? nullptr : (*hit)->node;
}

void Input::ReportMove(int pointer, Vec2 place)
{
    reported.emplace_back([=, this] { MoveTo(pointer, place); });
}

void Input::ReportPress(int pointer, Vec2 place)
{
    reported.emplace_back([=, this] { Press(pointer, place); });
}

void Input::ReportRelease(int pointer, Vec2 place)
{
    reported.emplace_back([=, this] { Release(pointer, place); });
}

void Input::ReportWheel(float notches)
{
    // The target is looked up at delivery, so moves reported earlier in the same frame count.
    reported.emplace_back([=, this] {
        ForEachTarget(DragTaker(NodeAt(lastPosition)), [=](PointerTarget& target) { target.OnScroll(notches); });
    });
}

void Input::ReportKey(EKey key, bool repeated)
{
    reported.emplace_back([=, this] {
        if (!repeated)
            keysPressed.push_back(key);
        // Raised after the key is recorded, so that a listener can take it out again with
        // `Consume`.
        KeyTyped.Raise(key);
    });
}

void Input::ReportText(std::string text, bool composing)
{
    reported.emplace_back(
        [this, text = std::move(text), composing] { (composing ? TextComposed : TextTyped).Raise(text); });
}

void Input::Dispatch()
{
    keysPressed.clear();
    // What handlers report during delivery lands in the emptied queue and waits for the next
    // dispatch. Without a camera, the reports taken here are dropped.
    const auto due = std::exchange(reported, {});
    if (!Camera::FindInstance())
        return;
    dispatching = true;
    seenAt.reset();
    takersOf = nullptr;
    // What lies under a pointer that is held still can change too.
    for (auto& [id, pointer] : pointers)
        if (pointer.state.pressed && due.empty())
            Hover(pointer, NodeAt(pointer.state.position));
    for (const auto& deliver : due)
        deliver();
    dispatching = false;
}

Input::Pointer& Input::MoveTo(int id, Vec2 place)
{
    Pointer& pointer = pointers[id];
    pointer.state.isMouse = mouseInUse = id == Mouse;
    lastPosition = Camera::Instance().ScreenToWorld(place);

    const Vec2 from = pointer.state.position;
    // A held move of 100 units takes ceil(100 / 48) = 3 steps, and one of no length takes none. A
    // free mouse goes in one step; a finger that is not down only changes its place, with no
    // events.
    const float steps = pointer.state.pressed ? std::ceil((lastPosition - from).Length() / LongestStep) : 1;
    if (!pointer.state.pressed && !pointer.state.isMouse)
        pointer.state.position = lastPosition;
    else
        for (int step = 1; step <= steps; ++step)
            Step(pointer, Mix(from, lastPosition, step / steps));
    return pointer;
}

void Input::Step(Pointer& pointer, Vec2 position)
{
    pointer.state.delta = position - std::exchange(pointer.state.position, position);
    // The drag comes first, because `Hover` depends on it and `OnBeginDrag` must precede `OnDrag`.
    BeginDragIfDue(pointer);
    Hover(pointer, NodeAt(position));
    if (pointer.state.delta == Vec2())
        return;
    Tell(pointer.hovered, &PointerTarget::OnPointerMove, pointer.state);
    Tell(pointer.dragged, &PointerTarget::OnDrag, pointer.state);
}

// While it drags something, a pointer is over nothing else.
void Input::Hover(Pointer& pointer, Node* node)
{
    const Ref<Node> entered = pointer.dragged ? pointer.dragged : node;
    if (pointer.hovered == entered)
        return;
    // The new node is stored before anyone is told, so handlers run with the hover already
    // settled.
    Tell(std::exchange(pointer.hovered, entered), &PointerTarget::OnPointerExit, pointer.state);
    Tell(entered, &PointerTarget::OnPointerEnter, pointer.state);
}

void Input::BeginDragIfDue(Pointer& pointer)
{
    // Pressed at (0, 0), a pointer at (9, 9) has gone 12.7 and waits, while (10, 10) is 14.1 and
    // drags. A pointer with no pressed node gets past this too, but then finds no taker.
    if (pointer.dragged || (pointer.state.position - pointer.state.pressPosition).Length() < DragThreshold)
        return;
    pointer.dragged = DragTaker(pointer.pressedNode.Get());
    // When an ancestor takes the drag, the pressed node gets its `OnPointerUp` now and is
    // forgotten, so that the release does not tell it twice.
    if (pointer.dragged && pointer.dragged != pointer.pressedNode)
        Tell(std::exchange(pointer.pressedNode, nullptr), &PointerTarget::OnPointerUp, pointer.state);
    Tell(pointer.dragged, &PointerTarget::OnBeginDrag, pointer.state);
}

void Input::Press(int id, Vec2 place)
{
    // Moves before `pressed` is set, so the jump to a new place is not followed as a held swipe.
    Pointer& pointer = MoveTo(id, place);
    pointer.state.pressed = true;
    pointer.state.pressPosition = pointer.state.position;
    pointer.pressedNode = NodeAt(pointer.state.position);
    // A listener may destroy the node, so it is read from the `Ref` again below.
    Pressed.Raise(pointer.pressedNode.Get());
    Hover(pointer, pointer.pressedNode.Get());
    Tell(pointer.pressedNode, &PointerTarget::OnPointerDown, pointer.state);
}

void Input::Release(int id, Vec2 place)
{
    // Moves while still pressed, so the last stretch can still drag or leave the pressed node
    // before the click is judged.
    Pointer& pointer = MoveTo(id, place);
    pointer.state.pressed = false;
    const Ref<Node> pressed = std::exchange(pointer.pressedNode, nullptr);
    const Ref<Node> dragged = std::exchange(pointer.dragged, nullptr);
    // Judged before the handlers run. With nothing pressed and nothing hovered this is true as
    // well, but there is no node to tell.
    const bool clicked = !dragged && pressed == pointer.hovered;

    Tell(pressed, &PointerTarget::OnPointerUp, pointer.state);
    if (clicked)
        Tell(pressed, &PointerTarget::OnPointerClick, pointer.state);
    Tell(dragged, &PointerTarget::OnEndDrag, pointer.state);
    if (id != Mouse) {
        // A lifted finger leaves its node and is forgotten, whereas the mouse keeps its entry and
        // its hover. The erase comes last because it ends the life of `pointer`.
        Hover(pointer, nullptr);
        pointers.erase(id);
    }
}

} // namespace vantor
