/*
 * Works out what a camera sees, and paints it. `Look` keeps a flat, depth-first list of nodes for
 * each `ELook`, with parents ahead of their children. Tree changes are spliced into that list;
 * then layer, order, opacity and clip are carried down it, and the visible nodes are sorted.
 * `Paint` draws the result and stamps it with the frame and the pointer tree's change count, so
 * that `LastPainted` hands it out only while both still match.
 */
#include "engine/render/Camera.h"

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace vantor {
namespace {

Vec2 ScreenSize()
{
    return {static_cast<float>(Screen::Width), static_cast<float>(Screen::Height)};
}

// The counts cover the whole subtree, so a branch with nothing of interest is left out at its top.
bool IsWanted(const Node& node, ELook wanted)
{
    return wanted == ELook::Everything || node.PointerTakersWithin() > 0 ||
           (wanted == ELook::Picture && node.DrawersWithin() > 0);
}

constexpr std::size_t CacheLine = 64;
/// How many nodes ahead of the one worked on to ask for.
constexpr std::size_t Ahead = 8;

/// Between two pictures the renderer pushes the scene out of the cache. Asking for what comes next while the current
/// one is worked on lets the waits overlap.
void Prefetch(const void* object, std::size_t size)
{
    for (std::size_t offset = 0; offset < size; offset += CacheLine)
        __builtin_prefetch(static_cast<const char*>(object) + offset);
}

} // namespace

VANTOR_COMPONENT(Camera);

void Camera::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(orthographicSize, minimumWidth, background, vignettePower);
}

Rect Camera::View() const
{
    // The view grows in height when it would be narrower than `minimumWidth`. With a size of 5 and
    // a minimum of 12, an aspect of 1 gives 12 by 12, and an aspect of 2 gives 20 by 10.
    const Vec2 half = Vec2{Screen::Aspect(), 1} * std::max(orthographicSize, minimumWidth / 2 / Screen::Aspect());
    return {GetNode().WorldPosition() - half, GetNode().WorldPosition() + half};
}

Vec2 Camera::ScreenToWorld(Vec2 point) const
{
    // Screen points count down from the top and world points up, hence the flip.
    return View().At({point.x / ScreenSize().x, 1 - point.y / ScreenSize().y});
}

Vec2 Camera::WorldToScreen(Vec2 point) const
{
    const Rect view = View();
    return Vec2{point.x - view.min.x, view.max.y - point.y} * (ScreenSize().y / view.Size().y);
}

void Camera::Look(std::vector<SeenNode>& seen, ELook wanted) const
{
    Walk& walk = walks.at(static_cast<std::size_t>(wanted));
    Node& root = Scene::Current().Root();
    // The list is built anew for another root, or when the changes since the last look can't be
    // listed.
    if (const auto changes = Node::ActivityChangesSince(walk.atChange); walk.root != &root || !changes) {
        walk.nodes.clear();
        Visit(root, -1, wanted, walk.nodes);
        walk.root = &root;
    } else {
        for (Node* changed : *changes)
            Splice(walk, *changed, wanted);
    }
    walk.atChange = Node::TreeChanges();
    seen.clear();
    for (std::size_t i = 0; i < walk.nodes.size(); ++i) {
        if (i + Ahead < walk.nodes.size())
            Prefetch(walk.nodes[i + Ahead].node, sizeof(Node));
        // Worked out afresh on every look, so a node that moves or fades needs no new walk. The
        // parent's entry is already up to date, as it comes earlier.
        Walked& walked = walk.nodes[i];
        const Node& node = *walked.node;
        if (walked.parent < 0) {
            walked.layer = ECameraLayer::Default;
            walked.seen = {walked.node, 0, 1, true, View()};
        } else {
            const Walked& parent = walk.nodes[walked.parent];
            walked.layer = parent.layer;
            walked.seen = {walked.node, parent.seen.order, parent.seen.opacity, parent.seen.interactive,
                           parent.childClip};
        }
        walked.layer = node.layer.value_or(walked.layer);
        // An order of its own replaces the inherited one, whereas opacity multiplies: 0.5 within
        // 0.5 gives 0.25.
        walked.seen.order = node.order.value_or(walked.seen.order);
        walked.seen.opacity *= node.opacity;
        walked.seen.interactive &= node.interactive;
        // Kept apart from the node's own clip, because a node that clips its children doesn't clip
        // itself.
        walked.childClip = node.clipsChildren ? walked.seen.clip.Intersection(node.WorldRect()) : walked.seen.clip;
        // A node on a layer that isn't shown stays in the walk, since a child may set another
        // layer.
        if (Shows(walked.layer))
            seen.push_back(walked.seen);
    }
    // Stable, so nodes of equal order keep the order of the tree.
    std::ranges::stable_sort(seen, {}, &SeenNode::order);
}

void Camera::Visit(Node& node, int parent, ELook wanted, std::vector<Walked>& walked) const
{
    const int index = static_cast<int>(walked.size());
    walked.push_back({&node, parent});
    for (const auto& child : node.Children())
        Prefetch(child.get(), sizeof(Node));
    for (const auto& child : node.Children())
        if (child->IsActive() && IsWanted(*child, wanted))
            Visit(*child, index, wanted, walked);
}

// The node's subtree leaves the list, and comes back where the tree puts it if a walk would now reach it.
void Camera::Splice(Walk& walk, Node& changed, ELook wanted) const
{
    std::vector<Walked>& nodes = walk.nodes;
    const auto indexOf = [&](const Node* node) {
        const auto found = std::ranges::find(nodes, node, &Walked::node);
        return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
    };
    // A subtree runs on from its root for as long as the parents lie within it.
    const auto subtreeEnd = [&](int index) {
        // What follows the subtree hangs from a node before `index`, so the first smaller parent
        // marks the end.
        int end = index + 1;
        while (end < static_cast<int>(nodes.size()) && nodes[end].parent >= index)
            ++end;
        return end;
    };
    const auto shiftParents = [&](int from, int atLeast, int by) {
        for (auto entry = nodes.begin() + from; entry != nodes.end(); ++entry)
            entry->parent += entry->parent >= atLeast ? by : 0;
    };
    if (const int at = indexOf(&changed); at > 0) {
        const int end = subtreeEnd(at);
        nodes.erase(nodes.begin() + at, nodes.begin() + end);
        // With entries 3 and 4 gone, a later parent index of 6 becomes 4.
        shiftParents(at, end, at - end);
    }
    // A parent that isn't listed is out of the walk's reach, and so is this node.
    const int parent = changed.Parent() ? indexOf(changed.Parent()) : -1;
    if (parent < 0 || !changed.IsActive() || !IsWanted(changed, wanted))
        return;
    // The place is right after the parent, moved on past the subtree of each earlier sibling that
    // is listed.
    int at = parent + 1;
    for (const auto& sibling : changed.Parent()->Children()) {
        if (sibling.get() == &changed)
            break;
        if (at < static_cast<int>(nodes.size()) && nodes[at].node == sibling.get())
            at = subtreeEnd(at);
    }
    std::vector<Walked> added;
    Visit(changed, parent, wanted, added);
    // `Visit` counted from 0 in the new list, so indexes move up by `at`. The first entry already
    // has its parent's index in the full list.
    for (auto entry = added.begin() + 1; entry != added.end(); ++entry)
        entry->parent += at;
    // Must come before the insertion, or the new entries would be shifted twice.
    shiftParents(at, at, static_cast<int>(added.size()));
    nodes.insert(nodes.begin() + at, added.begin(), added.end());
}

void Camera::Paint(Painter& painter) const
{
    painter.Begin(View(), ScreenSize());
    Look(painted, ELook::Picture);
    paintedInFrame = Time::Frame;
    paintedAtChange = Node::PointerTreeChanges();
    for (std::size_t next = 0; next < painted.size(); ++next) {
        // The list of a node's components, and then each component's own fields and the first of its kind's.
        if (next + 2 * Ahead < painted.size())
            Prefetch(painted[next + 2 * Ahead].node->Components().data(), CacheLine);
        if (next + Ahead < painted.size())
            for (const auto& component : painted[next + Ahead].node->Components())
                Prefetch(component.get(), sizeof(Component) + CacheLine);
        const SeenNode& seen = painted[next];
        // A zero determinant means the node is squashed flat and covers no area.
        if (seen.opacity <= 0 || !seen.node->MayDraw() || seen.node->ToWorld().Determinant() == 0)
            continue;
        const auto& components = seen.node->Components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (!seen.node->MayDraw(i) || !components[i]->IsEnabled())
                continue;
            // Set for each component, so none depends on what the one before did to the painter.
            painter.SetPlace(seen.node->ToWorld(), seen.opacity, seen.clip);
            LogExceptions([&] { components[i]->Draw(painter); });
        }
    }
    if (vignettePower > 0)
        PaintVignette(painter);
    painter.End();
}

const std::vector<SeenNode>* Camera::LastPainted() const
{
    // The list is overwritten by the next `Paint`, so the pointer is not for keeping.
    return paintedInFrame == Time::Frame && paintedAtChange == Node::PointerTreeChanges() ? &painted : nullptr;
}

// A ring that is clear on its inner edge, so that the middle of the screen costs nothing to draw.
void Camera::PaintVignette(Painter& painter) const
{
    constexpr int Segments = 32;
    const Rect view = View();
    const auto corner = [&](int segment, float reach, float alpha) {
        const Vec2 direction = Vec2::FromAngle(360.f * segment / Segments);
        // `reach` is a fraction of the full view, whose sides lie at 0.5. On the diagonal 0.72
        // comes to about 0.51 along each axis, just past the corners.
        return Painter::Corner{view.Centre() + direction * view.Size() * reach, {}, Palette::Ink.WithAlpha(alpha)};
    };
    const float darkest = vignettePower / 20;
    painter.SetPlace({}, 1, view);
    for (int i = 0; i < Segments; ++i)
        painter.Fan({}, std::array{corner(i, 0.45f, 0), corner(i, 0.72f, darkest), corner(i + 1, 0.72f, darkest),
                                   corner(i + 1, 0.45f, 0)});
}

Bitmap Camera::Capture() const
{
    // Layout is settled first, so the picture shows nodes where they belong.
    Scene::Current().SettleLayout();
    return Renderer::Instance().Capture(*this);
}

} // namespace vantor
