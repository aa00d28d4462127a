#include "engine/scene/Bindings.h"
#include "ui/layout/ResizeType.h"

#include <algorithm>
#include <limits>

namespace vantor {

/// Keeps its node at a share of the parent's size, within limits. A share of 1 is the whole.
class PercentageSize final : public Component {
public:
    void UpdateSize()
    {
        const Vec2 parent = Parent().Size();
        const Vec2 wanted{std::max(minSize.x, std::min(parent.x * WidthPercentage, maxSize.x)),
                          std::max(minSize.y, std::min(parent.y * HeightPercentage, maxSize.y))};
        GetNode().SetSizeDelta(Resized(GetNode().SizeDelta(), wanted, Type));
        lastParentSize = parent;
    }

    void Expose(Bindings& bindings) override
    {
        EXPOSE_FIELDS(Type, WidthPercentage, HeightPercentage, minSize, maxSize);
        EXPOSE_METHODS(UpdateSize);
    }

private:
    static constexpr float Unlimited = std::numeric_limits<float>::max();

    // The parent's size setting differs from its rectangle when its anchors stretch it, and then the share is
    // applied again every frame.
    void Update() override
    {
        if (lastParentSize != Parent().SizeDelta())
            UpdateSize();
    }

    const Node& Parent() const
    {
        if (!GetNode().Parent())
            throw std::logic_error("PercentageSize cannot be used without a parent having a layout rectangle");
        return *GetNode().Parent();
    }

    ResizeType Type = ResizeType::WidthAndHeight;
    float WidthPercentage = 1;
    float HeightPercentage = 1;
    Vec2 minSize;
    Vec2 maxSize{Unlimited, Unlimited};
    std::optional<Vec2> lastParentSize;
};

VANTOR_COMPONENT(PercentageSize);

} // namespace vantor
