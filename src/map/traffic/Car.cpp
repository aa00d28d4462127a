/*
 * Drives a car in a straight line towards one lane at a time. Move sets the target, the velocity
 * and the distance to go; Update then steps the car each frame. On arrival the lane calls Move
 * again with the next target, or CarToRemove is raised if the lane leads nowhere.
 */
#include "map/traffic/Car.h"

#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "map/MapSpace.h"
#include "map/traffic/Lane.h"

#include <algorithm>

namespace vantor {

VANTOR_COMPONENT(Car);

void Car::Move(const Lane& source, Lane& nextTarget)
{
    const Vec2 direction = nextTarget.Position() - source.Position();
    target = nextTarget;
    // Speed is read only here, so a change to it takes effect from the next lane.
    velocity = direction.Normalized() * Speed;
    lastDistance = direction.Length();
    Face(direction);
    Place(source.Position());
}

void Car::Face(Vec2 direction)
{
    const ECarDirection side = MapSpace::IsSeenFromBehind(direction) ? ECarDirection::Back : ECarDirection::Front;
    const auto look = std::ranges::find(sprites, side, &CarDirection::Direction);
    Image& image = GetNode().Require<Image>();
    image.sprite = look == sprites.end() ? Sprite() : look->Sprite;
    image.flipX = MapSpace::IsMirrored(direction);
}

void Car::Place(Vec2 position)
{
    GetNode().SetWorldPosition(position);
    GetNode().order = MapSpace::DrivingOrder(position.y);
}

void Car::Update()
{
    if (!target)
        return;
    Place(Position() + velocity * (MapSpace::PixelsPerSecond * Time::Delta));
    const float distance = (target->Position() - Position()).Length();
    // Arrival shows as a growing distance. With 5 units to go and steps of 3 the distances are 2,
    // 1 and 4, and the 4 ends the leg. Move then puts the car back on the lane, which removes the
    // overshoot.
    if (distance <= lastDistance)
        lastDistance = distance;
    else if (target->HaveNeighbors())
        target->CarGotFromCrossroad(*this);
    else
        DestroyVehicle();
}

} // namespace vantor
