#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <deque>

namespace vantor {

class TutorialAnimation;

/// Makes and removes the highlights' widgets.
class TutorialUISpawnerComponent final : public Component {
public:
    /// The draw orders of the widgets: between the HUD and the popups, and just over the popups.
    static constexpr int NormalOrder = 10390;
    static constexpr int RaisedOrder = 12500;

    void SpawnCircle(Node& target, bool moveUp, bool worldPosition);
    void SpawnArrow(Node& target, bool moveUp, bool worldPosition, bool swipeArrow);
    void SpawnFinger(Node& target, bool moveUp, bool worldPosition);
    /// Removes the widget that has been up longest.
    void DestroyLast();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    TutorialAnimation& Place(const Prefab& prefab, Node& target, bool moveUp, bool worldPosition);
    void Run(TutorialAnimation& widget);

    std::deque<Ref<TutorialAnimation>> animations;
    Prefab CirclePrefab;
    Prefab ArrowPrefab;
    Prefab ArrowPrefabSwiped;
    Prefab FingerPrefab;
    Ref<Node> canvas;
};

} // namespace vantor
