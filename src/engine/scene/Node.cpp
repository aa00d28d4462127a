/*
 * Keeps the tree of nodes and what is derived from it: activity, size, world transform, and counts
 * of drawers and pointer takers. Changes to activity and size are pushed down at once and reported
 * to components, while transforms are only marked as moved and computed when ToWorld is asked. The
 * subtree counts are pushed up to the ancestors. Static counters shared by all nodes let a caller
 * notice that the tree has changed, and a short list records recent activity changes.
 */
#include "engine/scene/Node.h"

#include "engine/base/Strings.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace vantor {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node()
{
    // The list holds bare pointers, so it is dropped before one of them dangles.
    if (std::ranges::find(activityChanges, this) != activityChanges.end())
        CountTreeChange();
}

Node& Node::AddChild(std::string childName)
{
    return Adopt(std::make_unique<Node>(std::move(childName)));
}

Node& Node::Adopt(std::unique_ptr<Node> child)
{
    Node& added = *children.emplace_back(std::move(child));
    added.parent = this;
    CountTreeChange();
    CountWithin(added.drawersWithin, added.pointerTakersWithin);
    added.MarkMoved();
    added.RefreshSize();
    added.TellParent();
    // Comes last because it may run OnCreate and OnEnable, which need the parent, size and counts
    // in place.
    added.RefreshActivity();
    return added;
}

std::unique_ptr<Node> Node::Detach()
{
    const auto slot = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    parent->children.erase(slot);
    // The parent link is still needed here and in TellParent. Activity is left as it was, so a
    // move between two active parents disables and enables nothing.
    parent->CountWithin(-drawersWithin, -pointerTakersWithin);
    // A list of seen nodes may still hold it.
    ++pointerTreeChanges;
    CountTreeChange();
    TellParent();
    parent = nullptr;
    return self;
}

void Node::SetParent(Node& newParent)
{
    if (newParent.IsWithin(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");
    newParent.Adopt(Detach());
}

int Node::SiblingIndex() const
{
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Among A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C; the others keep
    // their order.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    CountTreeChange();
    CountPointerTreeChange();
    TellParent();
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            // The queue makes the search breadth first, so nearer nodes win. For "Card/Title", a
            // Card without a Title below it is passed over and the search goes on.
            if (child->name == path.substr(0, slash))
                if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1)))
                    return found;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Node& Node::At(std::string_view path) const
{
    if (Node* found = Find(path))
        return *found;
    throw std::logic_error(fmt::format("{} has no node \"{}\"", Path(), path));
}

std::string Node::Path() const
{
    return parent && !parent->name.empty() ? parent->Path() + "/" + name : name;
}

std::vector<Node*> Node::Subtree()
{
    std::vector<Node*> nodes;
    for (std::vector<Node*> pending{this}; !pending.empty();) {
        const Node* node = nodes.emplace_back(pending.back());
        pending.pop_back();
        // Pushed in reverse, so the first child is popped first and its whole subtree precedes the
        // next sibling.
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.push_back(child->get());
    }
    return nodes;
}

void Node::Destroy()
{
    if (!std::exchange(doomed, true))
        Scene::Current().destroyQueue.emplace_back(this);
}

void Node::DestroyChildren()
{
    for (const auto& child : children)
        child->Destroy();
}

void Node::SetActive(bool value)
{
    if (std::exchange(active, value) == value)
        return;
    // A full list is restarted, which makes older counts unanswerable. Otherwise each entry
    // matches one step of treeChanges, and this must stay so for ActivityChangesSince to index the
    // list.
    if (activityChanges.size() == KeptActivityChanges)
        CountTreeChange();
    ++treeChanges;
    activityChanges.push_back(this);
    CountPointerTreeChange();
    TellParent();
    RefreshActivity();
}

// The whole subtree takes its new state before any callback runs, so each sees a consistent tree.
void Node::RefreshActivity()
{
    std::vector<Node*> changed;
    CollectActivityChanges(changed);
    for (const Node* node : changed)
        for (std::size_t i = 0; i < node->components.size(); ++i)
            node->components[i]->FollowNode();
}

void Node::CollectActivityChanges(std::vector<Node*>& changed)
{
    const bool wanted = active && parent && parent->activeInHierarchy;
    // Descendants depend on this value alone and their own flags, so an unchanged node ends the
    // walk.
    if (std::exchange(activeInHierarchy, wanted) == wanted)
        return;
    changed.push_back(this);
    for (const auto& child : children)
        child->CollectActivityChanges(changed);
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    Component& added = *components.emplace_back(std::move(component));
    added.node = this;
    const bool drew = MayDraw();
    const bool tookPointer = MayTakePointer();
    ++drawingComponents;
    pointerTargets += dynamic_cast<const PointerTarget*>(&added) != nullptr;
    // Counts nodes, not components: the first one attached adds 1 to the drawers, a second adds 0
    // while the first still draws.
    CountWithin(MayDraw() - drew, MayTakePointer() - tookPointer);
    added.FollowNode();
    return added;
}

void Node::SetBlocksPointer(bool value)
{
    const bool tookPointer = MayTakePointer();
    blocksPointer = value;
    CountWithin(0, MayTakePointer() - tookPointer);
}

void Node::CountWithin(int drawers, int pointerTakers)
{
    if (drawers == 0 && pointerTakers == 0)
        return;
    CountTreeChange();
    for (Node* node = this; node; node = node->parent) {
        node->drawersWithin += drawers;
        node->pointerTakersWithin += pointerTakers;
    }
    pointerTreeChanges += pointerTakers != 0;
}

void Node::CountTreeChange()
{
    ++treeChanges;
    activityChanges.clear();
    activityChangesFrom = treeChanges;
}

std::optional<std::span<Node* const>> Node::ActivityChangesSince(std::uint64_t change)
{
    if (change < activityChangesFrom)
        return std::nullopt;
    // If the list began at 10 and two nodes have changed since, 10 yields both, 11 the second, 12
    // none, and 9 nothing at all. The count must come from TreeChanges, and the span holds only
    // until the next change.
    return std::span(activityChanges).subspan(change - activityChangesFrom);
}

void Node::CountPointerTreeChange() const
{
    pointerTreeChanges += pointerTakersWithin > 0;
}

void Node::ThrowMissingComponent(const std::type_info& type) const
{
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void Node::SetAnchors(Rect value)
{
    // Marks the node as moved even when its size stays the same, since its anchor point may shift.
    Change(anchors, value);
    RefreshSize();
}

void Node::SetSizeDelta(Vec2 value)
{
    sizeDelta = value;
    RefreshSize();
}

void Node::RefreshSize()
{
    // Under a parent 200 wide, anchors from 0.25 to 0.75 and a delta of 10 give a width of 110. An
    // unchanged size ends the walk, as the children depend on it.
    if (const Vec2 wanted = sizeDelta + Stretch(); std::exchange(size, wanted) == wanted)
        return;
    MarkMoved();
    for (const auto& child : children)
        child->RefreshSize();
    for (const auto& component : components)
        component->OnResize();
    TellParent();
}

void Node::TellParent() const
{
    if (parent)
        for (const auto& component : parent->components)
            component->OnChildrenChanged();
}

// A node's transform is only ever computed after its parent's, so below a moved node all have moved.
void Node::MarkMoved()
{
    // A marked node has only marked descendants, so the walk can stop there.
    if (!std::exchange(moved, true))
        for (const auto& child : children)
            child->MarkMoved();
}

Vec2 Node::Stretch() const
{
    return parent ? parent->size * anchors.Size() : Vec2();
}

Vec2 Node::AnchorPoint() const
{
    return parent ? parent->LocalRect().At(anchors.At(pivot)) : Vec2();
}

const Affine& Node::ToWorld() const
{
    if (std::exchange(moved, false)) {
        Affine local{{scale.x, 0}, {0, scale.y}, LocalPosition()};
        if (angles != Vec3()) {
            const Vec2 turn = Vec2::FromAngle(angles.z);
            // The cosines of the y and x angles narrow the turned axes: 60 degrees about y halves
            // the width, and 180 mirrors it.
            const Vec2 narrowing{Vec2::FromAngle(angles.y).x, Vec2::FromAngle(angles.x).x};
            local.xAxis = turn * narrowing * scale.x;
            local.yAxis = Vec2{-turn.y, turn.x} * narrowing * scale.y;
        }
        // Asking the parent first clears its mark too, which keeps marks from standing above an
        // unmarked node.
        toWorld = parent ? parent->ToWorld() * local : local;
    }
    return toWorld;
}

void Node::SetWorldPosition(Vec2 value)
{
    SetLocalPosition(parent ? parent->ToWorld().Inverse()(value) : value);
}

} // namespace vantor
