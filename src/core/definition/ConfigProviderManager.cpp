/*
 * Decides which definition the game plays by and publishes it in `BaseConfig`. The shipped one
 * goes in at creation; `Init` then asks the cloud for a named document. A cloud document that
 * builds and passes the check is published and cached. When there is none, or it fails, the cached
 * one is tried, and if that fails too the published one stays. Both outcomes end in `Finish`,
 * which calls back the starter.
 */
#include "core/definition/ConfigProviderManager.h"

#include "core/definition/Config.h"
#include "core/definition/ConfigData.h"
#include "core/startup/Service.h"
#include "engine/base/Dispatcher.h"
#include "engine/scene/Bindings.h"
#include "engine/serial/Resources.h"
#include "model/cloud/Connector.h"
#include "platform/storage/DataFolder.h"
#include "services/analytics/DeltaDNAManager.h"

namespace vantor {
namespace {

// Holds JSON text in spite of its extension: `UpdateLocalConfigFile` dumps it and `LoadCached`
// parses it.
constexpr std::string_view CacheFile = "config.bytes";
constexpr std::string_view ShippedResource = "config.json";

/// Asks what a new game asks first, so that a document that cannot be played fails here and not in the city.
void RequirePlayable(const IConfig& config)
{
    config.GetStartSC();
    for (int plot = 0; plot < config.PlotCount(); ++plot) {
        // The results are dropped; only a throw matters here. A plot whose default building has no
        // template fails in `GetBuildingCategory`.
        config.GetBuildingCategory(config.GetDefaultBuildingIdForPlot(plot));
        config.GetPriceForPlotUnlock(plot);
    }
}

/// Logs the fault and gives null when the document cannot be read, built or played.
std::shared_ptr<IConfig> TryBuild(const std::function<ConfigData()>& read)
{
    try {
        // `read` runs inside the `try`, so a parse error ends as null, just like a fault in the
        // index or the check.
        const auto config = std::make_shared<Config>(read());
        RequirePlayable(*config);
        return config;
    } catch (const std::exception& error) {
        Log::Error("ConfigProviderManager: {}", error.what());
        return nullptr;
    }
}

std::shared_ptr<IConfig> LoadShipped()
{
    const auto config = TryBuild([] { return FromJson<ConfigData>(Resources::ReadJson(ShippedResource)); });
    // Never null: the built-in definition steps in. It does not pass through `RequirePlayable`.
    return config ? config : std::make_shared<Config>(ConfigData());
}

// Null tells the caller to keep what is already published; no default is loaded here, whatever the
// log line says.
std::shared_ptr<IConfig> LoadCached()
{
    Log::Info("Loading local config from file...");
    auto config = TryBuild([] { return FromJson<ConfigData>(Json::Parse(DataFolder::Read(CacheFile).value_or(""))); });
    if (config)
        Log::Info("Loaded local config from file");
    else
        Log::Info("Loading local config from file faild, loaded default local config");
    return config;
}

void UpdateLocalConfigFile(const ConfigData& document)
{
    if (DataFolder::Write(CacheFile, ToJson(document, {.enumsAsNumbers = true}).Dump()))
        Log::Info("Updated local config file");
}

/// Without the cloud the player could never learn that a gate has been lifted.
void DisableMaintenanceModeAndForceUpdateForOfflineMode(ConfigData& document)
{
    // Changes the document in memory only. The cached file keeps the gates as the cloud set them.
    document.androidMaintenanceModeParameters.EnableMaintenanceMode = false;
    document.andoidForceUpdateParameters.ForceUpdateEnabled = false;
}

} // namespace

VANTOR_COMPONENT(ConfigProviderManager);

// The reference is good only while that config stays published, since the next `BaseConfig.Set`
// may destroy it.
const IConfig& CurrentConfig()
{
    return ConfigProviderManager::Instance().Config();
}

void ConfigProviderManager::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(useAWS, remoteConfigNamePRODUCTION);
}

void ConfigProviderManager::OnCreate()
{
    // `Config()` dereferences the published pointer, so something must be there before `Init`
    // runs.
    BaseConfig.Set(LoadShipped());
}

void ConfigProviderManager::AddConfig(std::shared_ptr<IConfig> config)
{
    // An equal version is dropped: with 3 published, another 3 changes nothing and a 4 replaces
    // it. The cloud and cached definitions skip this test.
    if (config->Version() > Config().Version())
        BaseConfig.Set(std::move(config));
}

void ConfigProviderManager::Init(std::function<void()> onInit, bool, const std::vector<std::any>& parameters)
{
    initializationState.Set(EManagerInitState::Ongoing);
    const std::string name = ChooseRemoteName(parameters);
    if (!useAWS || name.empty())
        return SetLocalConfig(onInit);
    // The callbacks hold their own copy of `onInit`, as they may run after `Init` has returned. An
    // empty `document` means that the load worked but found nothing.
    const auto onSuccess = [this, onInit](const std::optional<ConfigData>& document) {
        Log::Info("Is main thread{}", Dispatcher::IsMainThread() ? "True" : "False");
        document ? SetRemoteConfig(*document, onInit) : SetLocalConfig(onInit);
    };
    const auto onFailure = [this, onInit](const CloudError& error) {
        Log::Error("ConfigProviderManager: {} {}", error.what(), error.Inner);
        SetLocalConfig(onInit);
    };
    Connector::I()->DB().Load<ConfigData>(name, Guard(onSuccess), Guard(onFailure));
}

std::string ConfigProviderManager::ChooseRemoteName(const std::vector<std::any>& parameters) const
{
    const auto* analytics = GetParameter<DeltaDNAManager>(parameters);
    // Without an analytics manager among the parameters, or without a selection in it, the
    // production name is used.
    return analytics && analytics->IsSelectedConfig ? analytics->SelectedConfig : remoteConfigNamePRODUCTION;
}

void ConfigProviderManager::SetRemoteConfig(ConfigData document, const std::function<void()>& onInit)
{
    // The document is moved out here, so from now on only `config->Data()` may be read.
    const std::shared_ptr<IConfig> config = TryBuild([&] { return std::move(document); });
    if (!config) {
        SetLocalConfig(onInit);
        return;
    }
    Log::Info("ConfigProviderManager: success - version[{}]", config->Data().ID);
    BaseConfig.Set(config);
    // A cache that cannot be written is only logged, and the start goes on with the published
    // config.
    LogExceptions([&] { UpdateLocalConfigFile(config->Data()); });
    Finish(onInit);
}

void ConfigProviderManager::SetLocalConfig(const std::function<void()>& onInit)
{
    if (!DataFolder::Exists(CacheFile))
        Log::Info("Used default local config");
    else if (const std::shared_ptr<IConfig> cached = LoadCached())
        BaseConfig.Set(cached);
    // Must follow the `Set` above, so that the gates are lifted in the document that is really in
    // force.
    DisableMaintenanceModeAndForceUpdateForOfflineMode(Config().Data());
    Finish(onInit);
}

void ConfigProviderManager::Finish(const std::function<void()>& onInit)
{
    initializationState.Set(EManagerInitState::Initialized);
    // Comes before `onInit`, so that the callback already finds the service registered and the
    // state at `Initialized`.
    Service<ConfigProviderManager>::SetImplementation(*this, true);
    onInit();
}

} // namespace vantor
