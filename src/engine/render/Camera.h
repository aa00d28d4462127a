#pragma once

#include "engine/base/Palette.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneInstance.h"

#include <array>

namespace vantor {

struct Bitmap;

/// A node that the camera shows, with what it inherits from its ancestors.
struct SeenNode {
    Node* node;
    int order;
    float opacity;
    bool interactive;
    Rect clip;
};

/// Which nodes a look lists: all, or only those within subtrees that may draw or take the pointer, or that may take it.
enum class ELook { Everything, Picture, Pointer };

/// Looks straight at the scene from its node's position. `Camera::Instance()` is the main camera.
class Camera final : public Component, public SceneInstance<Camera> {
public:
    /// Half the height of the view.
    float orthographicSize = DesignedScreen.y / 2;
    /// On a narrow screen the view grows taller rather than narrower than this.
    float minimumWidth = DesignedScreen.x;
    /// A bit for each `ECameraLayer`.
    std::uint32_t cullingMask = ~0u;
    Color background = Palette::Ink;
    /// Darkens the corners; 0 is off, and 5 is plain to see.
    float vignettePower = 0;

    Rect View() const;
    /// Screen positions are real pixels from the top-left corner.
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    bool Shows(ECameraLayer layer) const { return cullingMask >> static_cast<int>(layer) % 32 & 1; }

    /// Lists the active nodes on shown layers, from back to front.
    void Look(std::vector<SeenNode>& seen, ELook wanted = ELook::Everything) const;
    void Paint(Painter& painter) const;
    /// What the last picture showed, for the pointer: null once a frame has begun since it was painted, or
    /// `Node::PointerTreeChanges` has counted a change.
    const std::vector<SeenNode>* LastPainted() const;
    /// Renders the scene as it is now to a texture of the screen's size, and reads that back.
    Bitmap Capture() const;

    void Expose(Bindings& bindings) override;

private:
    /// A node that a look reaches, and what it passes on to its children.
    struct Walked {
        Node* node;
        /// The index of the parent's entry; the root has none.
        int parent;
        ECameraLayer layer;
        SeenNode seen;
        Rect childClip;
    };

    /// The nodes that a look reaches, in the order of the tree. They stay the same while `Node::TreeChanges` counts
    /// no change, and then only what they inherit is worked out again; a change of activity alone is spliced in.
    struct Walk {
        std::vector<Walked> nodes;
        const Node* root = nullptr;
        std::uint64_t atChange = 0;
    };

    void Visit(Node& node, int parent, ELook wanted, std::vector<Walked>& walked) const;
    void Splice(Walk& walk, Node& changed, ELook wanted) const;
    void PaintVignette(Painter& painter) const;

    /// One for each `ELook`.
    mutable std::array<Walk, 3> walks;

    mutable std::vector<SeenNode> painted;
    mutable std::int64_t paintedInFrame = -1;
    mutable std::uint64_t paintedAtChange = 0;
};

} // namespace vantor
