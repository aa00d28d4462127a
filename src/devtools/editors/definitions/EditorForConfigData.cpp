/*
 * Shows one definition by name, with a label that tells whether it is loaded. Expose does not pass
 * on to EditorForBase, so clicks arrive at the methods here, and those that need the definition do
 * nothing until it is there. Edit requests go out even before that, as they are what makes the
 * list load it.
 */
#include "devtools/editors/definitions/EditorForConfigData.h"

#include "devtools/editors/definitions/ConfigTools.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "model/cloud/Connector.h"

namespace vantor {

VANTOR_COMPONENT(EditorForConfigData);

void EditorForConfigData::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(stateLabel);
    EXPOSE_METHODS(ClickecdApplyButton, ClickedCloneButton, ClickedEditBuildingsButton, ClickedEditDailyRewardsButton,
                   ClickedEditPlots, ClickedEditLootTables, ClickedEditGifts, ClickedSaveThisConfigAsOffline,
                   PushToServerAction);
}

bool EditorForConfigData::ValidateLocal()
{
    return Cell("configName").ValidateField(Validate::ID);
}

void EditorForConfigData::SetupCells()
{
    stateLabel->Set(IsLoaded() ? "loaded" : "not loaded");
}

// Needs a loaded definition. The typed name replaces the "_CLONE" id that CloneConfig gives, and
// the edited object itself stays unchanged.
ConfigNameData EditorForConfigData::GetModifiedObject() const
{
    ConfigNameData entry{Cell("configName").Value(), ConfigTools::CloneConfig(*EditedObject().configData)};
    entry.configData->ID = entry.configName;
    return entry;
}

void EditorForConfigData::ClickecdApplyButton()
{
    if (IsLoaded())
        Apply();
}

void EditorForConfigData::ClickedCloneButton()
{
    if (IsLoaded())
        Clone();
}

void EditorForConfigData::ClickedSaveThisConfigAsOffline()
{
    ConfigTools::SaveConfigAsOffline();
}

void EditorForConfigData::PushToServerAction()
{
    // ConfigDataEditor::Commit calls this on every row, loaded or not.
    if (!IsLoaded())
        return;
    Log::Warning("Will save config '{}'", EditedObject().configName);
    Connector::I()->DB().Save(*EditedObject().configData, LogSaveSuccess, LogCloudError);
}

} // namespace vantor
