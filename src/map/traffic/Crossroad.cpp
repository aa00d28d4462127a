/*
 * Turns the neighbours set on each crossroad into one-way links between lanes. The walk goes depth
 * first from one crossroad, gathers its spawn points, and links its lanes to each neighbour before
 * going on there. Only outgoing links are made, so a two-way road needs each end to list the
 * other.
 */
#include "map/traffic/Crossroad.h"

#include <algorithm>

namespace vantor {
namespace {

using enum Lane::ELaneType;

/// For each direction, the two lanes on its right-hand side, which are the same at both ends of the road.
constexpr Lane::ELaneType LanesTowards[][2] = {
    {BottomLeft, TopLeft},     // SW
    {BottomRight, BottomLeft}, // SE
    {TopLeft, TopRight},       // NW
    {BottomRight, TopRight},   // NE
};

} // namespace

VANTOR_COMPONENT(Crossroad);
VANTOR_COMPONENT(CrossroadsOnMap);

void Crossroad::ConnectNeighborsLane(std::vector<Ref<CarSpawn>>& spawns)
{
    // Marked before the walk goes on, so that roads in a loop end it. The mark stays, and a second
    // call gathers nothing.
    if (std::exchange(Visited, true))
        return;
    for (const auto& child : GetNode().Children())
        if (CarSpawn* spawn = child->Get<CarSpawn>())
            spawns.emplace_back(spawn);
    for (const NeighborType& neighbor : neighbors) {
        Link(neighbor);
        neighbor.Neighbor->ConnectNeighborsLane(spawns);
    }
}

void Crossroad::Link(const NeighborType& neighbor) const
{
    // The direction is the row number, so the table must keep the order of ENeighborType.
    const auto& types = LanesTowards[static_cast<int>(neighbor.Type)];
    for (const Lane::ELaneType here : types) {
        for (const Lane::ELaneType there : types) {
            Lane* from = FindLane(here);
            Lane* to = neighbor.Neighbor->FindLane(there);
            // Up to four links arise, which lets cars change lanes; a lane missing at either end
            // is skipped.
            if (from && to)
                from->AddNeighbor(*to);
        }
    }
}

Lane* Crossroad::FindLane(Lane::ELaneType type) const
{
    const auto entry = std::ranges::find(lanes, type, &LaneType::Type);
    return entry == lanes.end() ? nullptr : entry->Lane.Get();
}

} // namespace vantor
