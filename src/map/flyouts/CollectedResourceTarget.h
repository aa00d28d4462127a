#pragma once

#include "engine/scene/Node.h"
#include "map/flyouts/ECollectedResource.h"

namespace vantor {

/// Marks where one kind of icon lands. The icons follow the marker, for the window resizes and the top bar slides.
class CollectedResourceTarget final : public Component {
public:
    ECollectedResource resourceType = ECollectedResource::NONE;

    /// The first marker of a kind holds for as long as it lives.
    static void RegisterTarget(CollectedResourceTarget& target);
    /// Warns and gives the origin for a kind without a marker. All cases land at the first case's.
    static Vec2 TargetForResource(ECollectedResource kind);

    void Expose(Bindings& bindings) override;

private:
    void Start() override { RegisterTarget(*this); }
};

} // namespace vantor
