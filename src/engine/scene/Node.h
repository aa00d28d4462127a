#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>
#include <string>

namespace vantor {

/// The camera draws, and the pointer reaches, only the layers in the camera's mask.
VANTOR_ENUM(ECameraLayer, Default = 0, Buildings = 8, Map, HUD, PartyTime, Popup, BuildingsInfo);

/// A place in the scene: a rectangle with a transform, components and children. Parents own their children;
/// everything else holds a `Ref`. The world and the interface share one space: pixels, with y up.
class Node final : public Trackable {
public:
    explicit Node(std::string name);
    ~Node() override;

    std::string name;

    // These four hold for the node and its descendants.
    /// The parent's when not set.
    std::optional<ECameraLayer> layer;
    /// Higher orders draw on top, and equal ones in the order of the tree. The parent's when not set.
    std::optional<int> order;
    float opacity = 1;
    /// When false, the pointer passes through.
    bool interactive = true;

    /// Descendants show, and take the pointer, only inside the rectangle.
    bool clipsChildren = false;
    /// A polygon in the node's space that takes the pointer in place of the rectangle.
    std::vector<Vec2> hitArea;

    // The tree.

    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    Node& AddChild(std::string childName);
    Node& Adopt(std::unique_ptr<Node> child);
    /// Keeps the local position, so the node may move on the screen.
    void SetParent(Node& newParent);
    int SiblingIndex() const;
    /// An index past the end makes it the last child, which is drawn on top.
    void SetSiblingIndex(int index);
    bool IsWithin(const Node& ancestor) const;
    /// The nearest descendant of that name; "Card/Title" is the nearest Title below the nearest Card.
    Node* Find(std::string_view path) const;
    /// Like `Find`, but throws when there is none.
    Node& At(std::string_view path) const;
    std::string Path() const;

    /// Takes effect at the end of the frame, and may be asked twice.
    void Destroy();
    void DestroyChildren();
    bool IsBeingDestroyed() const { return doomed; }

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Components.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// False once every component has been seen to draw nothing.
    bool MayDraw() const { return drawingComponents > 0; }
    /// False once the component at that index has been seen to draw nothing.
    bool MayDraw(std::size_t component) const
    {
        return component >= SilenceBits || !(silentComponents >> component & 1);
    }
    bool MayTakePointer() const { return blocksPointer || pointerTargets > 0; }
    /// The rectangle stops the pointer even without a component that listens to it.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value);
    /// How many of the node and its descendants, active or not, may draw, and may take the pointer. The camera
    /// passes over a subtree in which none does.
    int DrawersWithin() const { return drawersWithin; }
    int PointerTakersWithin() const { return pointerTakersWithin; }
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T& Add()
    {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    template <class T>
    T* Get() const
    {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const
    {
        T* found = Get<T>();
        if (!found)
            ThrowMissingComponent(typeid(T));
        return *found;
    }

    /// These three look at the node itself first, and at inactive nodes too.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren() const
    {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> all;
        ForEachInChildren<T>([&](T& found) { all.push_back(&found); });
        return all;
    }

    /// Parents first, as `GetAllInChildren` lists them, without gathering them.
    template <class T, class Visit>
    void ForEachInChildren(Visit&& visit) const
    {
        if (T* found = Get<T>())
            visit(*found);
        for (const auto& child : children)
            child->ForEachInChildren<T>(visit);
    }

    /// The node and its descendants, parents first.
    std::vector<Node*> Subtree();
    /// Counts the changes to the nodes that the pointer may reach: any node has gone, or one has begun or ceased to
    /// take the pointer, or one that takes it or has a descendant that does has come or changed its place among its
    /// siblings or its activity.
    static std::uint64_t PointerTreeChanges() { return pointerTreeChanges; }
    /// Counts the changes to which nodes a walk of the tree reaches: any node has come, gone, changed its place among
    /// its siblings or its activity, or begun or ceased to draw or to take the pointer.
    static std::uint64_t TreeChanges() { return treeChanges; }
    /// The nodes whose activity has changed since `TreeChanges` counted `change`, oldest first, when those are all
    /// the changes that it has counted since; otherwise nothing.
    static std::optional<std::span<Node* const>> ActivityChangesSince(std::uint64_t change);

    // The rectangle. Anchors are fractions of the parent's rectangle; when they differ, the node stretches.

    /// The pivot's offset from the anchors.
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value) { Change(position, value); }
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { Change(scale, value); }
    void SetScale(float value) { SetScale({value, value}); }
    /// Degrees anticlockwise.
    float Rotation() const { return angles.z; }
    void SetRotation(float degrees) { SetEulerAngles({angles.x, angles.y, degrees}); }
    /// A turn about x or y is seen from the front, as a card's is: it narrows the node and then mirrors it.
    Vec3 EulerAngles() const { return angles; }
    void SetEulerAngles(Vec3 value) { Change(angles, value); }

    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { Change(pivot, value); }
    const Rect& Anchors() const { return anchors; }
    void SetAnchors(Rect value);
    /// What the node adds to the stretch of its anchors; without stretch, its size.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { SetSizeDelta(value - Stretch()); }

    /// In the node's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-(size * pivot), size - size * pivot}; }
    /// The pivot in the parent's space.
    Vec2 LocalPosition() const { return AnchorPoint() + position; }
    void SetLocalPosition(Vec2 value) { SetPosition(value - AnchorPoint()); }
    const Affine& ToWorld() const;
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 value);
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

private:
    friend class Scene;
    friend class Component;

    template <class T>
    void Change(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            MarkMoved();
    }

    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Node*>& changed);
    void RefreshSize();
    void TellParent() const;
    void MarkMoved();
    /// Adds to the counts within the node and each of its ancestors.
    void CountWithin(int drawers, int pointerTakers);
    void CountPointerTreeChange() const;
    static void CountTreeChange();
    Vec2 Stretch() const;
    Vec2 AnchorPoint() const;

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    static constexpr std::size_t SilenceBits = 32;
    /// A bit for each of the first components that has been seen to draw nothing.
    std::uint32_t silentComponents = 0;
    int drawingComponents = 0;
    int pointerTargets = 0;
    int drawersWithin = 0;
    int pointerTakersWithin = 0;
    bool blocksPointer = false;
    bool active = true;
    bool activeInHierarchy = false;
    bool doomed = false;

    Vec2 position;
    Vec2 scale{1, 1};
    Vec3 angles;
    Vec2 pivot{0.5f, 0.5f};
    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 sizeDelta;
    Vec2 size;
    mutable Affine toWorld;
    mutable bool moved = true;

    static inline std::uint64_t pointerTreeChanges = 0;
    static inline std::uint64_t treeChanges = 0;
    /// Only a short run of changes is worth following one by one.
    static constexpr std::size_t KeptActivityChanges = 64;
    static inline std::vector<Node*> activityChanges;
    /// What `treeChanges` counted before the first of `activityChanges`.
    static inline std::uint64_t activityChangesFrom = 0;
};

} // namespace vantor
