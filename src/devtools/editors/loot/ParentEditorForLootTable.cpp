/*
 * Edits the entries of one loot table and shows how likely each is to be drawn. The table is the
 * one that LootTablesTools holds as chosen, so it must be set before this editor opens. A row
 * offers the items of the chosen config and multiplies nothing itself; the parent collects the
 * weights of all rows and hands each its percentage.
 */
#include "devtools/Parse.h"
#include "devtools/editors/definitions/ConfigTools.h"
#include "devtools/editors/frame/ParentEditorBase.h"
#include "devtools/editors/loot/LootTablesTools.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"

namespace vantor {

class EditorForLootTable final : public EditorFor<SingleLootTableData> {
public:
    bool ValidateLocal() override
    {
        return All({Cell("ItemID").ValidateField({0}), Cell("Weight").ValidateField(Validate::PositiveInt)});
    }

    int Weight() const { return Parse::Int(Cell("Weight").Value()); }

    /// That of the chosen item; 0 while there is none.
    float DefaultWeight() const
    {
        for (const SingleLootTableItemData& item : Items())
            if (item.ID == Cell("ItemID").Value() && item.ID != NullText)
                return item.DefaultWeight;
        // An ID that the config no longer lists also ends here, which gives its row no share.
        return 0;
    }

    void SetProbability(double percent) { probabilityLabel->Set(fmt::format("{:.2f} %", percent)); }

    void Expose(Bindings& bindings) override
    {
        EditorForBase::Expose(bindings);
        EXPOSE_FIELDS(probabilityLabel);
    }

private:
    static const std::vector<SingleLootTableItemData>& Items()
    {
        return ChoosenConfig().lootTableParameters.LootTablesItems;
    }

    void ShowRecord() override
    {
        std::vector<std::string> options = IdsOf(Items());
        // New entries start with "null" as their item, so it has to be among the options.
        options.insert(options.begin(), NullText);
        Cell("ItemID").SetOptions(std::move(options));
        Cell("ItemID").SetEditable(!EditedObject().IsInDB);
        EditorFor::ShowRecord();
    }

    Offer OfferFor(bool modified, bool valid) const override
    {
        return {.apply = modified && valid, .clone = modified && valid, .remove = !EditedObject().IsInDB};
    }

    Ref<Text> probabilityLabel;
};

/// The entries of the chosen table, each with its share of the draws.
class ParentEditorForLootTable final : public ParentEditorBase<EditorForLootTable, SingleLootTableData> {
public:
    void Expose(Bindings& bindings) override
    {
        ParentEditor::Expose(bindings);
        EXPOSE_METHODS(CreateEmptyLootTableItem);
    }

private:
    // Dereferences ChosenLootTable, so the pointer has to be set, and the list it points into
    // unmoved, for as long as this editor is open.
    void InitDefaultList() override { Edit(LootTablesTools::Instance().ChosenLootTable->Items); }
    void CreateEmptyLootTableItem() { Append(LootTablesTools::CreateEmptyLootTableItem()); }

    SingleLootTableData CloneOf(const EditorForLootTable& editor) const override
    {
        const SingleLootTableData entry = editor.GetModifiedObject();
        // The suffix keeps the copy from clashing with its source. Unless an item has that very
        // ID, the copy counts for 0 until another is chosen.
        return {.ItemID = entry.ItemID + "_CLONE", .Weight = entry.Weight};
    }

    const char* Clash(const SingleLootTableData& a, const SingleLootTableData& b) const override
    {
        return a.ItemID == b.ItemID ? "Loot table can't contains duplicate of items" : nullptr;
    }

    void RefreshView() override
    {
        // The rows come first, as the shares are worked out from their cells.
        ParentEditorBase::RefreshView();
        UpdateProbabilityValue();
    }

    void HandleApplyRequest(EditorForLootTable& editor) override
    {
        // One changed weight moves the total, and with it the percentage of the other rows too.
        UpdateProbabilityValue();
        ParentEditorBase::HandleApplyRequest(editor);
    }

    /// Goes by what is typed, applied or not.
    void UpdateProbabilityValue()
    {
        // An entry's share is its own weight times the default weight of its item. Weights 2 and 3
        // with default weights 0.5 and 1 give 1 and 3, a total of 4, and so "25.00 %" and "75.00
        // %".
        const auto share = [](const EditorForLootTable* row) { return double(row->Weight()) * row->DefaultWeight(); };
        double total = 0;
        for (const EditorForLootTable* row : rows)
            total += share(row);
        // Without a total there is nothing to divide by, and the labels keep their last text.
        if (total == 0)
            return;
        for (EditorForLootTable* row : rows)
            row->SetProbability(share(row) * 100 / total);
    }
};

VANTOR_COMPONENT(EditorForLootTable);
VANTOR_COMPONENT(ParentEditorForLootTable);

} // namespace vantor
