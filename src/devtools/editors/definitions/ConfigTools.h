#pragma once

#include "core/definition/ConfigData.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Owner.h"
#include "platform/cloud/ICloudTables.h"

namespace vantor {

class Node;

/// How the editors report the end of a request to the cloud.
void LogSaveSuccess();
void LogCloudError(const CloudError& error);

/// What the editors share about the definitions in the cloud.
class ConfigTools {
public:
    static ConfigTools& Instance();

    Event<std::vector<std::string>> ConfigsNameListLoaded;
    Ref<Node> configsListObj;
    /// The definition that the open editor works on.
    std::shared_ptr<ConfigData> ChoosenConfig;

    /// The answer is dropped if `asker` has gone by then.
    void ListServerConfigs(Owner& asker);
    void CreateEmptyConfig() { ChoosenConfig = std::make_shared<ConfigData>(); }
    void ShowConfigs() const;
    void HideConfigs() const;

    static std::shared_ptr<ConfigData> CloneConfig(const ConfigData& configData);
    /// A running game cannot change the definition that it ships with: says so, and quits.
    static void SaveConfigAsOffline();

private:
    void Deliver(const Json& items);

    std::vector<std::string> configsName;
};

inline ConfigData& ChoosenConfig()
{
    return *ConfigTools::Instance().ChoosenConfig;
}

} // namespace vantor
