#pragma once

#include "engine/scene/Node.h"

namespace vantor {

class Car;

/// One corner of a crossroad. Cars drive in straight lines from lane to lane.
class Lane final : public Component {
public:
    VANTOR_NESTED_ENUM(ELaneType, TopLeft, TopRight, BottomLeft, BottomRight);

    Vec2 Position() const { return GetNode().WorldPosition(); }

    /// Links lead one way.
    void AddNeighbor(Lane& lane);
    void RemoveNeigbor(Lane& lane);
    bool HaveNeighbors() const { return !neighbors.empty(); }
    Lane& GetRandomNextCrossroad() const;
    /// Sends a car that has come here on along one of the links.
    void CarGotFromCrossroad(Car& car);

private:
    std::vector<Ref<Lane>> neighbors;
};

/// Marks the lane on its node as a place where cars enter the city.
class CarSpawn final : public Component {
public:
    Lane& GetLane() const { return GetNode().Require<Lane>(); }
    void Spawn(Car& car) const { GetLane().CarGotFromCrossroad(car); }
};

} // namespace vantor
