/*
 * Lists the cloud's definitions by name and opens the editors that work on one of them. The
 * inherited Start calls InitDefaultList, which asks ConfigTools for the ids, and ShowNames turns
 * the answer into rows without definitions. An edit request loads the definition if its entry has
 * none, then hides this list and opens the editor's prefab. ConfigTools::ChoosenConfig and the
 * entry share one object, so a change made through either is seen by both.
 */
#include "devtools/editors/definitions/ConfigDataEditor.h"

#include "devtools/editors/definitions/ConfigTools.h"
#include "engine/scene/Bindings.h"
#include "model/cloud/Connector.h"

namespace vantor {

VANTOR_COMPONENT(ConfigDataEditor);

void ConfigDataEditor::Expose(Bindings& bindings)
{
    ParentEditor::Expose(bindings);
    EXPOSE_FIELDS(parentForEditors, buildingTemplateEditorPrefab, dailyRewardsEditorPrefab, mapPlotsEditorPrefab,
                  lootTableListEditorPrefab, giftListEditorPrefab, lootTableEditorPrefab, lootTableItemsEditor);
    EXPOSE_METHODS(CreateEmptyConfig);
}

void ConfigDataEditor::OnCreate()
{
    ConfigTools::Instance().configsListObj = GetNode();
}

void ConfigDataEditor::InitDefaultList()
{
    // The watch must stand before the request, or an answer that came at once would find no
    // listener.
    Watch(ConfigTools::Instance().ConfigsNameListLoaded,
          [this](const std::vector<std::string>& names) { ShowNames(names); });
    ConfigTools::Instance().ListServerConfigs(*this);
}

void ConfigDataEditor::ShowNames(const std::vector<std::string>& names)
{
    std::vector<ConfigNameData> entries;
    for (const std::string& name : names)
        entries.push_back({name, nullptr});
    listed = true;
    Show(std::move(entries));
}

void ConfigDataEditor::BindHandlers(EditorForConfigData& editor)
{
    ParentEditorBase::BindHandlers(editor);
    const auto opens = [&](const Event<>& request, const Prefab& prefab) {
        // The handler copies the row's place but keeps the prefab by reference, so `opens` must be
        // given members of this editor, not temporaries.
        editor.Watch(request, [this, &prefab, place = editor.Place()] { HandleEditRequest(place, prefab); });
    };
    opens(editor.RequestEditBuildings, buildingTemplateEditorPrefab);
    opens(editor.RequestEditDailyRewards, dailyRewardsEditorPrefab);
    opens(editor.RequestEditMapPlots, mapPlotsEditorPrefab);
    opens(editor.RequestEditLootTables, lootTableListEditorPrefab);
    opens(editor.RequestEditGifts, giftListEditorPrefab);
}

void ConfigDataEditor::HandleApplyRequest(EditorForConfigData& editor)
{
    ParentEditorBase::HandleApplyRequest(editor);
    Log::Info("Succeed remove item from list: True");
    // This replaces all the rows, so `editor` must not be used after it.
    RefreshView();
}

ConfigNameData ConfigDataEditor::CloneOf(const EditorForConfigData& editor) const
{
    // The row must be loaded, which ClickedCloneButton checks. A copy of "Main" is listed as
    // "Main_CLONE".
    const auto copy = ConfigTools::CloneConfig(*editor.EditedObject().configData);
    return {copy->ID, copy};
}

void ConfigDataEditor::CreateEmptyConfig()
{
    // ShowNames replaces the whole list, so an entry added before the names arrive would be lost.
    if (!listed)
        return;
    ConfigTools::Instance().CreateEmptyConfig();
    Append({NullText, ConfigTools::Instance().ChoosenConfig});
}

void ConfigDataEditor::Commit()
{
    for (EditorForConfigData* row : rows)
        row->PushToServerAction();
}

void ConfigDataEditor::HandleEditRequest(std::size_t place, const Prefab& editor)
{
    // Of several requests that waited for the cloud, only the first opens an editor.
    if (!GetNode().IsActive())
        return;
    const auto& definition = dataList->at(place).configData;
    if (!definition)
        return LoadMissingConfig(place, [this, place, &editor] { HandleEditRequest(place, editor); });
    ConfigTools::Instance().HideConfigs();
    // Set before the prefab is instantiated, because the new editor reaches its definition through
    // this pointer.
    ConfigTools::Instance().ChoosenConfig = definition;
    editor.Instantiate(*parentForEditors);
}

// Entries are never removed or moved, so a place still holds when the answer comes.
void ConfigDataEditor::LoadMissingConfig(std::size_t place, const std::function<void()>& OnSuccess)
{
    const auto keep = [this, place, OnSuccess](const std::optional<ConfigData>& found) {
        if (!found)
            return;
        // Two requests for one row can both be loading. The first answer is kept, since an open
        // editor may already hold that object.
        if (auto& definition = dataList->at(place).configData; !definition)
            definition = std::make_shared<ConfigData>(*found);
        rows.at(place)->SetupButtons();
        OnSuccess();
    };
    Connector::I()->DB().Load<ConfigData>(dataList->at(place).configName, Guard(keep), LogCloudError);
}

void ConfigDataEditor::HandleOpenEditLootTableRequest(std::function<void()> onClose)
{
    // With an empty `onClose`, Back shows the list of definitions again.
    lootTableEditorPrefab.Instantiate<ParentEditor>(*parentForEditors).CloseEditorEvent = std::move(onClose);
}

void ConfigDataEditor::HandleOpenEditLootTableItemsRequest(std::function<void()> onClose)
{
    lootTableItemsEditor.Instantiate<ParentEditor>(*parentForEditors).CloseEditorEvent = std::move(onClose);
}

} // namespace vantor
