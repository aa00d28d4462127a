#pragma once

#include "engine/scene/Bindings.h"
#include "map/traffic/Lane.h"

namespace vantor {

/// A junction, a bend or the end of a road, which knows the next one in each of the four diagonals.
class Crossroad final : public Component {
public:
    VANTOR_NESTED_ENUM(ENeighborType, SW, SE, NW, NE);

    struct NeighborType {
        ENeighborType Type{};
        Ref<Crossroad> Neighbor;
        VANTOR_FIELDS(Type, Neighbor)
    };

    struct LaneType {
        vantor::Lane::ELaneType Type{};
        Ref<vantor::Lane> Lane;
        VANTOR_FIELDS(Type, Lane)
    };

    /// Links the lanes of every crossroad that can be reached from here, and gathers their spawn points.
    void ConnectNeighborsLane(std::vector<Ref<CarSpawn>>& spawns);

    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(neighbors, lanes); }

private:
    Lane* FindLane(Lane::ELaneType type) const;
    void Link(const NeighborType& neighbor) const;

    std::vector<NeighborType> neighbors;
    std::vector<LaneType> lanes;
    bool Visited = false;
};

/// On the root of a city's picture.
class CrossroadsOnMap final : public Component {
public:
    Ref<Crossroad> root;

    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(root); }
};

} // namespace vantor
