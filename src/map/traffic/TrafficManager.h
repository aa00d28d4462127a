#pragma once

#include "core/startup/ManagerBase.h"
#include "engine/scene/Prefab.h"

namespace vantor {

class Car;
class CarSpawn;

/// Lets cars into the city one by one, up to a limit. A city without roads has none.
class TrafficManager final : public ManagerBase, public SceneInstance<TrafficManager> {
public:
    /// One car now, whatever the limit.
    void SpawnVehicle();
    void CarDestroyed(Car& car);
    void RemoveCarsFromMap();
    bool CanSpawn() const { return vehiclesOnMap < vehiclesLimitCount; }
    float TimeToSpawnNextCar() const;

    // For the developer console.
    static void SetVehiclesLimit(int limit) { Instance().ChangeLimit(limit); }
    static void SetVehiclesSpeed(float min, float max) { Instance().vehicleSpeed = {min, max}; }
    static void SetSpawnVehicleInterval(float min, float max) { Instance().vehiclesSpawnInterval = {min, max}; }
    static void SpawnVehicleNOW() { Instance().SpawnVehicle(); }

    void Init(bool retry) override;
    void Expose(Bindings& bindings) override;

private:
    struct Range {
        float min = 0;
        float max = 0;
    };

    void SetUp();
    void EnterCity(const Node& art);
    void SpawnLater();
    void ChangeLimit(int limit);

    std::vector<Prefab> cars;
    std::vector<Ref<CarSpawn>> CarSpawns;
    int vehiclesOnMap = 0;
    int vehiclesLimitCount = 0;
    Range vehicleSpeed;
    Range vehiclesSpawnInterval;
};

} // namespace vantor
