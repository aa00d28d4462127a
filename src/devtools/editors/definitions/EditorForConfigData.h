#pragma once

#include "core/definition/ConfigData.h"
#include "devtools/editors/frame/EditorFor.h"

namespace vantor {

class Text;

struct ConfigNameData {
    std::string configName;
    /// Null until the first edit loads it.
    std::shared_ptr<ConfigData> configData;
    VANTOR_FIELDS(configName, configData)
    bool operator==(const ConfigNameData&) const = default;
};

/// The row of one definition. Its buttons are always available; those that need the definition wait for it to load.
class EditorForConfigData final : public EditorFor<ConfigNameData> {
public:
    Event<> RequestEditBuildings;
    Event<> RequestEditDailyRewards;
    Event<> RequestEditMapPlots;
    Event<> RequestEditLootTables;
    Event<> RequestEditGifts;

    bool ValidateLocal() override;
    /// A copy of the definition under the typed id.
    ConfigNameData GetModifiedObject() const override;
    void PushToServerAction();

    void Expose(Bindings& bindings) override;

private:
    void SetupCells() override;
    bool IsModified() const override { return false; }
    bool IsLoaded() const { return EditedObject().configData != nullptr; }

    void ClickecdApplyButton();
    void ClickedCloneButton();
    void ClickedEditBuildingsButton() { RequestEditBuildings.Raise(); }
    void ClickedEditDailyRewardsButton() { RequestEditDailyRewards.Raise(); }
    void ClickedEditPlots() { RequestEditMapPlots.Raise(); }
    void ClickedEditLootTables() { RequestEditLootTables.Raise(); }
    void ClickedEditGifts() { RequestEditGifts.Raise(); }
    void ClickedSaveThisConfigAsOffline();

    Ref<Text> stateLabel;
};

} // namespace vantor
