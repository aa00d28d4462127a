#pragma once

#include "core/startup/DataProviderManagerBase.h"
#include "engine/reactive/Collection.h"
#include "engine/reactive/Stream.h"
#include "engine/scene/Prefab.h"

namespace vantor {

/// The first object of the scene. It creates the managers, runs the data providers one after another, and then
/// starts the other managers from the last to the first.
class InitGameBehaviour final : public Component {
public:
    static inline Property<bool> AllManagersInitialized;

    /// Fires once, as soon as the model, the definition and every manager can be used.
    static Stream<bool> WhenReady() { return FirstTrue(AllManagersInitialized); }

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    IManager* TryAddManagerToSpawnList(const Prefab& prefab);
    void AddManagerToQueue(IManager& manager);
    void StartInitQueue(std::function<void(int)> onInit, int startIndex, std::any initData);
    void InitManagers();
    void OnManagerInitializationError(IManager& manager);
    void OnmanagerInitializationFinished(IManager& manager);
    void SpawnQueueFinished();

    std::vector<Prefab> initQueue;
    /// The setting "developer" chooses one of these two.
    std::vector<Prefab> spawnForPlayers;
    std::vector<Prefab> spawnForDevelopers;
    std::vector<Prefab> spawnAlways;
    std::vector<Prefab> spawnProd;

    /// The managers that have not reported yet, and the providers that have not called back.
    Collection<IManager*> SpawnQueue;
    std::vector<IDataProvider*> InitQueue;
    bool IsProd = true;
};

} // namespace vantor
