#include "model/ModelManager.h"

#include "core/startup/Service.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "model/perks/PerkConfig.h"
#include "platform/storage/DataFolder.h"

namespace vantor {
namespace {

constexpr std::string_view SaveFile = "gamesave.sav";
constexpr float AutosaveSeconds = 20;

} // namespace

VANTOR_COMPONENT(ModelManager);

IModel& CurrentModel()
{
    return ModelManager::Instance().Model();
}

IModel& ModelManager::Model() const
{
    if (!model)
        ThrowMissingObject(typeid(IModel));
    return *model;
}

void ModelManager::Init(std::function<void()> onInit, bool, const std::vector<std::any>&)
{
    if (const std::optional<std::string> text = DataFolder::Read(SaveFile)) {
        model = std::make_unique<LocalModel>();
        ReadJson(Json::Parse(*text), *model);
        model->RepairAfterLoad();
    } else {
        model = LocalModel::NewPlayer();
    }
    PerkConfig::Publish(model->ActivePerks);
    Service<ModelManager>::SetImplementation(*this, true);
    InvokeRepeating(AutosaveSeconds, AutosaveSeconds, [this] { Save(); });
    initializationState.Set(EManagerInitState::Initialized);
    onInit();
}

void ModelManager::SnapshotAllPlots()
{
    const DateTime now = TimeManager::GetNow();
    for (int plotID = 0; plotID < CurrentConfig().PlotCount(); ++plotID)
        if (Model().GetOrCreateMapPlotData(plotID).HasBuilding())
            Model().GetOrCreateBuildingProgressData(plotID).Snapshot(now, 1, false);
}

void ModelManager::Save()
{
    if (!model)
        return;
    SnapshotAllPlots();
    model->PrepareForSave();
    DataFolder::Write(SaveFile, ToJson(*model).Dump());
}

} // namespace vantor
