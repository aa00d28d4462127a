#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace vantor {

class Image;

/// Swells the node for a moment.
Routine Throb(Ref<Node> node);

/// On the countdown's label: each tick throbs it, and fills its circle anew over a second.
class PTTimeScaleComponent final : public Component {
public:
    void Expose(Bindings& bindings) override;

private:
    void Update() override;

    Ref<Image> circleFill;
    std::string oldText;
};

/// Bobs the node.
class PartyTimeIconAnimation final : public Component {
    void OnEnable() override { StartRoutine(Bob()); }
    Routine Bob();

    std::optional<Vec2> start;
};

/// The hand that shows how to swipe.
class PartyTimeTutorialAnimation final : public Component {
public:
    void Expose(Bindings& bindings) override;

private:
    void OnEnable() override { StartRoutine(Show()); }
    Routine Show();

    Ref<Node> hand;
    std::optional<Vec2> start;
};

} // namespace vantor
