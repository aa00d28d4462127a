#pragma once

#include "engine/scene/Node.h"

namespace vantor {

class Text;

/// One pooled amount: it swells, floats up, shrinks away and goes back to the pool.
class CollectedResourceLabel final : public Component {
public:
    /// The share of its run after which a label shrinks.
    static constexpr float FIRST_PART_ANIM_01 = 0.7f;

    CollectedResourceLabel& Setup(std::string_view amount);
    CollectedResourceLabel& SetupForVip(std::string_view bonus);
    void Collect(Vec2 from);
    void CollectUpgrade(Vec2 from);
    /// Moves up a line if it started near there, to make room for a label that starts now.
    void MakeRoomAt(Vec2 from);

    void Expose(Bindings& bindings) override;

private:
    void OnLoad() override;

    /// `rise` is in world units.
    void Launch(Vec2 from, float rise, float fullScale);
    Routine Float(Vec2 start, Vec2 end, float fullScale);

    Ref<Text> text;
    float normalFontSize = 0;
    Vec2 origin;
    float lift = 0;
    float wantedLift = 0;
};

} // namespace vantor
