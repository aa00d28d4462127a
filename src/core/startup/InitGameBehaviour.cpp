/*
 * Takes the game from an empty scene to running. Start creates the managers, the providers then
 * run as a chain that passes data along, and InitManagers starts whatever still waits. A manager
 * stays in SpawnQueue until its state becomes Initialized, and the queue running empty is what
 * raises AllManagersInitialized. A provider stands in both queues, so it has to call back and also
 * report Initialized.
 */
#include "core/startup/InitGameBehaviour.h"

#include "core/startup/AppData.h"
#include "engine/base/Dispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Scene.h"
#include "model/ModelManager.h"
#include "platform/storage/Settings.h"
#include "services/attribution/TenjinManager.h"

namespace vantor {

VANTOR_COMPONENT(InitGameBehaviour);

void InitGameBehaviour::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(initQueue, spawnForPlayers, spawnForDevelopers, spawnAlways, spawnProd);
}

void InitGameBehaviour::OnCreate()
{
    Scene::Current().targetFrameRate = 75;
    Scene::Current().keepsScreenAwake = true;
    Log::Warning("Version is {} ({})", AppData::GetShortVersionID(), AppData::GameVersionInt());
}

void InitGameBehaviour::Start()
{
    // Providers keep the order of the list, since each one receives the data of the one before it.
    for (const Prefab& prefab : initQueue)
        if (auto* provider = dynamic_cast<IDataProvider*>(TryAddManagerToSpawnList(prefab)))
            InitQueue.push_back(provider);
    for (const Prefab& prefab : Settings::Get<bool>("developer") ? spawnForDevelopers : spawnForPlayers)
        TryAddManagerToSpawnList(prefab);
    for (const Prefab& prefab : spawnAlways)
        TryAddManagerToSpawnList(prefab);
    if (IsProd)
        for (const Prefab& prefab : spawnProd)
            TryAddManagerToSpawnList(prefab);

    // Subscribed after the lists are filled and before the first Init: earlier, the count would
    // not yet cover all managers, and later, a manager that reports at once could be missed.
    Watch(SpawnQueue.CountChanged, [this](int count) {
        if (count == 0)
            SpawnQueueFinished();
    });
    StartInitQueue([this](int) { InitManagers(); }, 0, {});
}

// The next scene starts with a flag that is down and has no subscribers.
void InitGameBehaviour::OnDestroy()
{
    // The flag is static and outlives the scene. Subscribers go first, so that lowering it reaches
    // none of them.
    AllManagersInitialized.DropSubscribers();
    AllManagersInitialized.Set(false);
}

IManager* InitGameBehaviour::TryAddManagerToSpawnList(const Prefab& prefab)
{
    // The node is created even if it turns out to hold no manager. The null result then keeps it
    // out of both queues.
    const Node& node = prefab.Instantiate(GetNode());
    IManager* manager = node.Get<IManager>();
    if (manager)
        AddManagerToQueue(*manager);
    else
        Log::Warning("{} stands in the managers list without a manager component", node.name);
    return manager;
}

void InitGameBehaviour::AddManagerToQueue(IManager& manager)
{
    // NotStarted and Ongoing change nothing here. An error leaves the manager in SpawnQueue, so
    // the count stays above zero while the quit is requested.
    Watch(manager.InitializationState(), [this, &manager](EManagerInitState state) {
        if (state == EManagerInitState::Error)
            OnManagerInitializationError(manager);
        else if (state == EManagerInitState::Initialized)
            OnmanagerInitializationFinished(manager);
    });
    SpawnQueue.Add(&manager);
}

void InitGameBehaviour::StartInitQueue(std::function<void(int)> onInit, int startIndex, std::any initData)
{
    // The chain ends here, also when there was no provider at all. What the last provider returned
    // is not passed on.
    if (InitQueue.empty()) {
        onInit(startIndex);
        return;
    }
    // Holds its own copy of onInit, because a provider may call back long after this method has
    // returned. The data is read before the provider leaves the queue, and the provider leaves
    // before the next call looks at the front. With providers A and B, A gets an empty value, B
    // gets the data of A, and onInit receives 2. A second callback from A would remove B, so each
    // must call back once.
    const auto startNext = [this, onInit, startIndex] {
        std::any data = InitQueue.front()->GetData();
        InitQueue.erase(InitQueue.begin());
        StartInitQueue(onInit, startIndex + 1, std::move(data));
    };
    InitQueue.front()->Init(Guard(startNext), true, {std::move(initData)});
}

// Managers leave the queue while it is walked, and one may release another.
void InitGameBehaviour::InitManagers()
{
    const std::vector<IManager*> waiting = SpawnQueue.Items();
    for (auto manager = waiting.rbegin(); manager != waiting.rend(); ++manager)
        Dispatcher::Send([manager] { (*manager)->Init(true); });
}

void InitGameBehaviour::OnManagerInitializationError(IManager& manager)
{
    Log::Error("Manager initialization error {}", TypeName(typeid(manager)));
    Scene::Current().RequestQuit();
}

void InitGameBehaviour::OnmanagerInitializationFinished(IManager& manager)
{
    Log::Info("Manager initialized: {}", TypeName(typeid(manager)));
    // Removing the last manager brings the count to zero, which leads to SpawnQueueFinished
    // through the watch set in Start.
    SpawnQueue.Remove(&manager);
}

void InitGameBehaviour::SpawnQueueFinished()
{
    Log::Info("SpawnQueue finished, game will run.");
    // Raised before the run is counted, so code that runs while the flag goes up still reads the
    // previous GamesRunCounter.
    AllManagersInitialized.SetAndForceNotify(true);
    // Without a model manager the run is neither counted nor sent. The event carries the number
    // that includes this run.
    if (const ModelManager* manager = ModelManager::FindInstance()) {
        Property<int>& gamesRun = manager->Model().GamesRunCounter;
        gamesRun += 1;
        Log::Info("{} running the game", gamesRun.Value());
        if (const TenjinManager* tenjin = TenjinManager::FindInstance())
            tenjin->TrySendGamesRunsCountEvent(gamesRun.Value());
    }
}

} // namespace vantor
