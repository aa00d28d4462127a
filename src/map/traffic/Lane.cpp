/*
 * Holds a lane's outgoing links and sends each arriving car along a random one.
 */
#include "map/traffic/Lane.h"

#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "map/traffic/Car.h"

#include <algorithm>

namespace vantor {

VANTOR_COMPONENT(Lane);
VANTOR_COMPONENT(CarSpawn);

void Lane::AddNeighbor(Lane& lane)
{
    // A double link would make that lane twice as likely to be picked.
    if (std::ranges::count(neighbors, Ref<Lane>(lane)) == 0)
        neighbors.emplace_back(lane);
}

void Lane::RemoveNeigbor(Lane& lane)
{
    std::erase(neighbors, Ref<Lane>(lane));
}

Lane& Lane::GetRandomNextCrossroad() const
{
    // Needs at least one link, so callers check HaveNeighbors first.
    return *Random::Pick(neighbors);
}

void Lane::CarGotFromCrossroad(Car& car)
{
    car.Move(*this, GetRandomNextCrossroad());
}

} // namespace vantor
