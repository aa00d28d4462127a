/*
 * Keeps cars coming through a chain of delayed spawns: SpawnVehicle adds one car and books the
 * next while there is room. At the limit the chain stops, and CarDestroyed or ChangeLimit starts
 * it again. A new city picture removes the old cars, gathers its spawn points and lets one car in
 * at once.
 */
#include "map/traffic/TrafficManager.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "engine/base/Random.h"
#include "map/MapPresenter.h"
#include "map/traffic/Car.h"
#include "map/traffic/Crossroad.h"

#include <fmt/core.h>

namespace vantor {

VANTOR_COMPONENT(TrafficManager);

void TrafficManager::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(cars);
}

void TrafficManager::Init(bool)
{
    // The first city is asked for at this same signal and arrives a frame later, so it is never missed.
    Watch(InitGameBehaviour::WhenReady(), [this] { SetUp(); });
    initializationState.Set(EManagerInitState::Initialized);
}

void TrafficManager::SetUp()
{
    const IConfig& config = CurrentConfig();
    // Read before the city is watched, since the first spawn already needs these values.
    vehicleSpeed = {config.GetVehicleSpeedRangeMin(), config.GetVehicleSpeedRangeMax()};
    vehiclesSpawnInterval = {config.GetVehicleSpawnIntervalRangeMin(), config.GetVehicleSpawnIntervalRangeMax()};
    vehiclesLimitCount = config.GetVehiclesLimitCount();
    Watch(MapPresenter::Instance().OnMapAssetChange, [this](EMap, Node* art) { EnterCity(*art); });
}

void TrafficManager::EnterCity(const Node& art)
{
    RemoveCarsFromMap();
    CarSpawns.clear();
    if (const auto* roads = art.Get<CrossroadsOnMap>(); roads && roads->root)
        roads->root->ConnectNeighborsLane(CarSpawns);
    // Must follow the linking. A spawn point without links would leave its car no lane to pick.
    std::erase_if(CarSpawns, [](const Ref<CarSpawn>& spawn) { return !spawn->GetLane().HaveNeighbors(); });
    SpawnVehicle();
}

void TrafficManager::SpawnVehicle()
{
    if (CarSpawns.empty())
        return;
    const CarSpawn& spawn = *Random::Pick(CarSpawns);
    Car& car = Random::Pick(cars).Instantiate<Car>(GetNode());
    car.GetNode().name += fmt::format(" {}", Random::Range(0, 999));
    // Set before Spawn, because Move works the speed into the velocity.
    car.Speed = Random::Range(vehicleSpeed.min, vehicleSpeed.max);
    car.Watch(car.CarToRemove, [this, &car] { CarDestroyed(car); });
    spawn.Spawn(car);
    ++vehiclesOnMap;
    if (CanSpawn())
        SpawnLater();
}

void TrafficManager::CarDestroyed(Car& car)
{
    // Keeps a second call for the same car from lowering the count twice.
    if (car.GetNode().IsBeingDestroyed())
        return;
    car.GetNode().Destroy();
    // Taken before the count falls. With a limit of 5, going from 5 cars to 4 restarts the chain,
    // while going from 4 to 3 does not, as a spawn is already booked.
    const bool wasFull = !CanSpawn();
    --vehiclesOnMap;
    if (vehiclesOnMap == 0 || (wasFull && CanSpawn()))
        SpawnLater();
}

void TrafficManager::RemoveCarsFromMap()
{
    for (Car* car : GetNode().GetAllInChildren<Car>())
        CarDestroyed(*car);
}

float TrafficManager::TimeToSpawnNextCar() const
{
    return Random::Range(vehiclesSpawnInterval.min, vehiclesSpawnInterval.max);
}

// A full city waits for a car to leave, so a higher limit lets the next one in now.
void TrafficManager::ChangeLimit(int limit)
{
    // Raising the limit from 5 to 8 with 5 cars out books one spawn. Lowering it removes no car;
    // spawning just pauses until enough have left.
    const bool waiting = vehiclesOnMap > 0 && !CanSpawn();
    vehiclesLimitCount = limit;
    if (waiting && CanSpawn())
        SpawnLater();
}

void TrafficManager::SpawnLater()
{
    Invoke(TimeToSpawnNextCar(), [this] { SpawnVehicle(); });
}

} // namespace vantor
