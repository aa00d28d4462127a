/*
 * Keeps the state that the definition editors share in a single instance, and reports how cloud
 * requests end. ListServerConfigs asks for the ids alone, and Deliver collects them and raises
 * ConfigsNameListLoaded for whoever watches. HideConfigs and ShowConfigs need configsListObj,
 * which ConfigDataEditor sets when it is created.
 */
#include "devtools/editors/definitions/ConfigTools.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "model/cloud/Connector.h"

namespace vantor {

void LogSaveSuccess()
{
    Log::Info("Save success");
}

void LogCloudError(const CloudError& error)
{
    Log::Error("{} {}", error.what(), error.Inner);
}

ConfigTools& ConfigTools::Instance()
{
    static ConfigTools tools;
    return tools;
}

void ConfigTools::ListServerConfigs(Owner& asker)
{
    configsName.clear();
    Connector::I()->DB().GetDataByRequest(ConfigData::TableName, {"ID"},
                                          asker.Guard([this](const Json& items) { Deliver(items); }), LogCloudError);
}

void ConfigTools::Deliver(const Json& items)
{
    // An item whose ID is not text is skipped, so fewer names than items may be delivered.
    for (const Json& item : items.Items())
        if (item["ID"].IsText())
            configsName.push_back(item["ID"].AsText());
    Log::Error("Loaded all configs ({})", configsName.size());
    for (const std::string& name : configsName)
        Log::Info("{}", name);
    ConfigsNameListLoaded.Raise(configsName);
}

void ConfigTools::ShowConfigs() const
{
    configsListObj->SetActive(true);
}

void ConfigTools::HideConfigs() const
{
    configsListObj->SetActive(false);
}

std::shared_ptr<ConfigData> ConfigTools::CloneConfig(const ConfigData& configData)
{
    auto copy = std::make_shared<ConfigData>(configData);
    // "Main" becomes "Main_CLONE", and a clone of that "Main_CLONE_CLONE".
    copy->ID += "_CLONE";
    return copy;
}

void ConfigTools::SaveConfigAsOffline()
{
    Log::Error(" Calling this from build won't work ");
    Scene::Current().RequestQuit();
}

} // namespace vantor
