#pragma once

#include "devtools/editors/definitions/EditorForConfigData.h"
#include "devtools/editors/frame/ParentEditorBase.h"

namespace vantor {

/// The list of the cloud's definitions, from which every other editor opens. It is hidden while one is open.
class ConfigDataEditor final : public ParentEditorBase<EditorForConfigData, ConfigNameData> {
public:
    /// Saves every definition that is loaded.
    void Commit() override;
    void CreateEmptyConfig();
    void HandleOpenEditLootTableRequest(std::function<void()> onClose);
    void HandleOpenEditLootTableItemsRequest(std::function<void()> onClose);

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void InitDefaultList() override;
    void ShowNames(const std::vector<std::string>& names);
    void BindHandlers(EditorForConfigData& editor) override;
    void HandleApplyRequest(EditorForConfigData& editor) override;
    ConfigNameData CloneOf(const EditorForConfigData& editor) const override;
    void HandleEditRequest(std::size_t place, const Prefab& editor);
    void LoadMissingConfig(std::size_t place, const std::function<void()>& OnSuccess);

    Ref<Node> parentForEditors;
    Prefab buildingTemplateEditorPrefab;
    Prefab dailyRewardsEditorPrefab;
    Prefab mapPlotsEditorPrefab;
    Prefab lootTableListEditorPrefab;
    Prefab giftListEditorPrefab;
    Prefab lootTableEditorPrefab;
    Prefab lootTableItemsEditor;
    bool listed = false;
};

} // namespace vantor
