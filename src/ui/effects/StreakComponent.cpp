#include "engine/input/Input.h"
#include "engine/render/Line.h"
#include "engine/scene/Bindings.h"

namespace vantor {

/// A trail behind the held finger, which shortens by a point a frame once it is lifted.
class StreakComponent final : public Component {
    static constexpr std::size_t LongestTrail = 10;

    void Start() override
    {
        line = GetNode().Require<Line>();
        line->worldSpace = true;
    }

    void Update() override
    {
        if (std::exchange(removeLine, true) && !positions.empty()) {
            positions.pop_back();
            line->points = positions;
        }
        if (const std::optional<Vec2> finger = Input::Instance().HeldPosition())
            OnDrag(*finger);
    }

    void OnDrag(Vec2 worldPosition)
    {
        positions.insert(positions.begin(), worldPosition);
        line->points = positions;
        removeLine = false;
        if (positions.size() > LongestTrail)
            positions.pop_back();
    }

    Ref<Line> line;
    /// Newest first.
    std::vector<Vec2> positions;
    bool removeLine = true;
};

VANTOR_COMPONENT(StreakComponent);

} // namespace vantor
