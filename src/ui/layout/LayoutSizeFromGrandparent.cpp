/*
 * Measures the horizontal extent of a whole subtree once, at the start, and gives it to one node
 * as its width.
 */
#include "engine/scene/Bindings.h"

#include <algorithm>

namespace vantor {

/// Makes its node as wide as its grandparent, with everything that the grandparent shows.
class LayoutSizeFromGrandparent final : public Component {
    void Start() override
    {
        const Ref<Node> parent = GetNode().Parent();
        const Ref<Node> grandparent = parent->Parent();
        const Affine toGrandparent = grandparent->ToWorld().Inverse();
        // Starting from the grandparent's own rectangle means the result is never narrower than
        // that. If it spans 0 to 100 and a child spans 80 to 130, the width becomes 130.
        Rect whole = grandparent->LocalRect();
        for (const Node* node : grandparent->Subtree()) {
            if (!node->IsActiveInHierarchy())
                continue;
            // Rectangles are brought into the grandparent's space first, because edges of nodes
            // with different scales cannot be compared directly.
            const Rect part = toGrandparent.Bounds(node->WorldRect());
            whole.min.x = std::min(whole.min.x, part.min.x);
            whole.max.x = std::max(whole.max.x, part.max.x);
        }
        GetNode().SetSize({whole.Size().x, GetNode().Size().y});
    }
};

VANTOR_COMPONENT(LayoutSizeFromGrandparent);

} // namespace vantor
