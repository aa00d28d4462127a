/*
 * Declares a spawner that reuses a small fixed pool of faces, so a burst of spawns adds no nodes.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <array>

namespace vantor {

/// Pops up faces from the crowd, somewhere within its radius.
class FaceSpawner final : public Component {
public:
    void Spawn(int alsoAddExp);
    void Expose(Bindings& bindings) override;

private:
    static constexpr int INST_COUNT = 5;

    struct Face {
        Ref<Node> node;
        // Kept so that the next use of the node can stop a run that is still going.
        RoutineHandle showing;
    };

    void OnCreate() override;
    void OnDisable() override;

    Prefab faceTemplate;
    std::vector<Sprite> sprites;
    float radius = 0;
    std::array<Face, INST_COUNT> instances;
    int lastIdx = 0;
};

} // namespace vantor
