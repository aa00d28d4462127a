#pragma once

#include "engine/reactive/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Bindings.h"

namespace vantor {

class Lane;

/// Drives from lane to lane until it comes to one that leads nowhere. It pays nothing and takes no input.
class Car final : public Component {
public:
    VANTOR_NESTED_ENUM(ECarDirection, Front, Back);

    struct CarDirection {
        ECarDirection Direction{};
        vantor::Sprite Sprite;
        VANTOR_FIELDS(Direction, Sprite)
    };

    /// World units in a thirtieth of a second.
    float Speed = 0;
    Event<> CarToRemove;

    Vec2 Position() const { return GetNode().WorldPosition(); }
    void Move(const Lane& source, Lane& nextTarget);
    void DestroyVehicle() { CarToRemove.Raise(); }

    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(sprites); }

private:
    void Update() override;

    void Face(Vec2 direction);
    void Place(Vec2 position);

    std::vector<CarDirection> sprites;
    Ref<Lane> target;
    Vec2 velocity;
    float lastDistance = 0;
};

} // namespace vantor
