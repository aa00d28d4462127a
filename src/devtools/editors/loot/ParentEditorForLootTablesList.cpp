/*
 * Edits the list of loot tables in the chosen config and leads to two further editors, one for a
 * table's entries and one for the items. A row raises EditRequest, and the parent stores that
 * table as the chosen one, has the ConfigDataEditor open the entries and hides itself. Closing the
 * other editor calls back, which shows this list again.
 */
#include "devtools/editors/definitions/ConfigDataEditor.h"
#include "devtools/editors/definitions/ConfigTools.h"
#include "devtools/editors/frame/ParentEditorBase.h"
#include "devtools/editors/loot/LootTablesTools.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"

namespace vantor {

class EditorForLootTablesList final : public EditorFor<LootTableData> {
public:
    Event<> EditRequest;

    // A table without entries is not valid, so a new one has to be filled before it can be
    // applied. The entries are only looked at once the ID has passed.
    bool ValidateLocal() override { return Cell("ID").ValidateField(Validate::ID) && !EditedObject().Items.empty(); }

    void Expose(Bindings& bindings) override
    {
        EditorForBase::Expose(bindings);
        EXPOSE_FIELDS(countLabel);
        EXPOSE_METHODS(Edit);
    }

private:
    void Edit() { EditRequest.Raise(); }
    // Entries are edited in the table itself and leave no difference to find here, so only the ID
    // is compared.
    bool IsModified() const override { return Cell("ID").Value() != EditedObject().ID; }

    void SetupCells() override
    {
        Cell("ID").SetEditable(!EditedObject().IsInDB);
        countLabel->Set(fmt::format("Entries: {}", EditedObject().Items.size()));
    }

    Offer OfferFor(bool modified, bool valid) const override
    {
        // Since IsModified does not see changed entries, Apply is offered for any valid row.
        // Cloning waits until a typed ID has been applied.
        return {.apply = valid, .clone = !modified && valid, .remove = !EditedObject().IsInDB};
    }

    Ref<Text> countLabel;
};

/// Hides while the entries of a table, or the items, are open.
class ParentEditorForLootTablesList final : public ParentEditorBase<EditorForLootTablesList, LootTableData> {
public:
    void Expose(Bindings& bindings) override
    {
        ParentEditor::Expose(bindings);
        EXPOSE_METHODS(CreateEmptyLootTable, LootTableItemsEditorClick);
    }

private:
    void InitDefaultList() override { Edit(ChoosenConfig().lootTableParameters.LootTables); }
    void CreateEmptyLootTable() { Append(LootTablesTools::CreateEmptyLootTable()); }
    // The definition editor is looked for below this node's parent. Both click handlers do nothing
    // when it is not there, and the list then stays visible.
    ConfigDataEditor* FindDefinitionList() const { return GetNode().Parent()->GetInChildren<ConfigDataEditor>(); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }

    LootTableData CloneOf(const EditorForLootTablesList& editor) const override
    {
        return LootTablesTools::CloneLootTable(editor.GetModifiedObject());
    }

    const char* Clash(const LootTableData& a, const LootTableData& b) const override
    {
        return a.ID == b.ID ? "Two or more loot tables has the same ID" : nullptr;
    }

    void BindHandlers(EditorForLootTablesList& editor) override
    {
        ParentEditorBase::BindHandlers(editor);
        // The row watches its own event, and the parent is handed the stored table, not a copy, so
        // that edits of the entries land in the list.
        editor.Watch(editor.EditRequest, [this, &editor] { HandleEditRequest(editor.EditedObject()); });
    }

    void HandleEditRequest(LootTableData& table)
    {
        if (ConfigDataEditor* definitions = FindDefinitionList()) {
            // Set before the request, because the entries editor reads it when it fills its list.
            LootTablesTools::Instance().ChosenLootTable = &table;
            // The callback is guarded, as this list may be gone by the time the other editor
            // closes.
            definitions->HandleOpenEditLootTableRequest(Guard([this] { ShowAndUpdate(); }));
            SetVisible(false);
        }
    }

    void LootTableItemsEditorClick()
    {
        if (ConfigDataEditor* definitions = FindDefinitionList()) {
            // Showing the list is enough here: a row's validity rests on its ID and entries, not
            // on the items.
            definitions->HandleOpenEditLootTableItemsRequest(Guard([this] { SetVisible(true); }));
            SetVisible(false);
        }
    }

    /// A table is valid only with entries, so the rows follow what was done to those.
    void ShowAndUpdate()
    {
        SetVisible(true);
        for (EditorForLootTablesList* row : rows)
            row->SetupButtons();
    }
};

VANTOR_COMPONENT(EditorForLootTablesList);
VANTOR_COMPONENT(ParentEditorForLootTablesList);

} // namespace vantor
