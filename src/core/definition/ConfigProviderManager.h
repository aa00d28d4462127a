#pragma once

#include "core/definition/IConfig.h"
#include "core/startup/DataProviderManagerBase.h"

namespace vantor {

/// Chooses the definition to play by (the cloud's, else the cached one, else the shipped one) and publishes it.
/// Until `Init` has ended, that is the shipped one.
class ConfigProviderManager final : public DataProviderManagerBase, public SceneInstance<ConfigProviderManager> {
public:
    Property<std::shared_ptr<IConfig>> BaseConfig;

    IConfig& Config() const { return *BaseConfig.Value(); }
    /// Publishes the config if its version is higher than that of the current one.
    void AddConfig(std::shared_ptr<IConfig> config);

    using DataProviderManagerBase::Init;
    void Init(std::function<void()> onInit, bool retry, const std::vector<std::any>& parameters) override;
    /// An `IConfig*`.
    std::any GetData() override { return &Config(); }
    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    std::string ChooseRemoteName(const std::vector<std::any>& parameters) const;
    void SetRemoteConfig(ConfigData document, const std::function<void()>& onInit);
    void SetLocalConfig(const std::function<void()>& onInit);
    void Finish(const std::function<void()>& onInit);

    bool useAWS = true;
    std::string remoteConfigNamePRODUCTION;
};

} // namespace vantor
