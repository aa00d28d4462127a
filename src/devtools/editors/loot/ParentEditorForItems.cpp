/*
 * Edits the items that loot tables can draw, in the list of the chosen config. The item's type
 * steers the row: it decides which names are offered, which cells are open, and whether the amount
 * is a range or a single number. Validation judges the typed text, while GetModifiedObject builds
 * an item from it and lifts amounts and weights that are too low. The parent adds, clones and
 * compares items by ID.
 */
#include "devtools/Parse.h"
#include "devtools/editors/definitions/ConfigTools.h"
#include "devtools/editors/frame/ParentEditorBase.h"
#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"

namespace vantor {
namespace {

using enum ELootTableItemType;

/// Their amount is drawn between `Min` and `Max`; that of the others is `Min`.
bool IsRanged(ELootTableItemType kind)
{
    return kind == SC || kind == Fame || kind == PlatinumCards;
}

// For these kinds BuildingName holds an ID, of a VIP as well as of a building. For the others
// GetModifiedObject sets it to "null".
bool NamesSomething(ELootTableItemType kind)
{
    return kind == BuildingBlueprints || kind == VIP;
}

float ReadFloat(std::string_view text)
{
    // A decimal comma is accepted, so "0,5" reads as 0.5.
    return Parse::Float(ReplaceAll(text, ",", "."));
}

bool IsDefaultWeight(std::string_view text)
{
    // Zero is out and one is in: "0" fails, "0.25" and "1" pass.
    return ReadFloat(text) > 0 && ReadFloat(text) <= 1;
}

} // namespace

class EditorForSingleLootTableItemData final : public EditorFor<SingleLootTableItemData> {
public:
    static constexpr float MIN_AMOUNT_FLOAT_VALUE = 0.00001f;
    static constexpr int MIN_AMOUNT_INT_VALUE = 1;
    static constexpr float FallbackWeight = 0.1f;

    bool ValidateLocal() override
    {
        // Min and Max of a ranged kind are judged as a pair, so a Min of 5 with a Max of 3 fails
        // both cells. For None any Min will do; the remaining kinds need a positive whole number.
        const auto isMin = [this](std::string_view text) {
            return IsRanged(Kind()) ? HasRange() : Kind() == None || Validate::PositiveInt(text);
        };
        const auto isMax = [this](std::string_view) { return !IsRanged(Kind()) || HasRange(); };
        return All({Cell("ID").ValidateField(Validate::ID), Cell("Type").ValidateField(),
                    Cell("BuildingName").ValidateField(), Cell("Min").ValidateField(isMin),
                    Cell("Max").ValidateField(isMax), Cell("DefaultWeight").ValidateField(IsDefaultWeight)});
    }

    SingleLootTableItemData GetModifiedObject() const override
    {
        SingleLootTableItemData item = EditorFor::GetModifiedObject();
        // Ranged amounts may be fractions, so their floor is tiny; the others start at 1. A VIP
        // with Min 0 and Max 0 comes out as 1 and 1, as Max is lifted even where it is not used.
        const float floor = IsRanged(item.Type) ? MIN_AMOUNT_FLOAT_VALUE : MIN_AMOUNT_INT_VALUE;
        item.Min = std::max(item.Min, floor);
        item.Max = std::max(item.Max, floor);
        if (item.DefaultWeight <= 0)
            item.DefaultWeight = FallbackWeight;
        if (!NamesSomething(item.Type) || item.BuildingName.empty())
            item.BuildingName = NullText;
        return item;
    }

private:
    // Text that names no type counts as None.
    ELootTableItemType Kind() const { return ParseEnum<ELootTableItemType>(Cell("Type").Value()).value_or(None); }

    bool HasRange() const
    {
        // Equal ends are allowed and give a fixed amount.
        const float min = ReadFloat(Cell("Min").Value());
        return min >= MIN_AMOUNT_FLOAT_VALUE && ReadFloat(Cell("Max").Value()) >= min;
    }

    /// A name that the stored item leaves out is the same as "null".
    bool IsModified() const override
    {
        // Only the name is evened out in this copy. A stored Min below the floor is left as it is
        // here, although GetModifiedObject lifts its own.
        SingleLootTableItemData stored = EditedObject();
        if (stored.BuildingName.empty())
            stored.BuildingName = NullText;
        return GetModifiedObject() != stored;
    }

    void OfferNamesFor(ELootTableItemType kind)
    {
        const ConfigData& config = ChoosenConfig();
        Cell("BuildingName")
            .SetOptions(kind == VIP                  ? IdsOf(config.vipsParameters.VipsList)
                        : kind == BuildingBlueprints ? IdsOf(config.buildings)
                                                     : std::vector<std::string>());
    }

    void ShowRecord() override
    {
        // Goes by the stored type, since the Type cell does not show this record yet. SetupCells
        // later goes by the typed one, so the names follow a change of type.
        OfferNamesFor(EditedObject().Type);
        EditorFor::ShowRecord();
    }

    void SetupCells() override
    {
        OfferNamesFor(Kind());
        // An item already in the database keeps its ID.
        Cell("ID").SetEditable(!EditedObject().IsInDB);
        Cell("BuildingName").SetEditable(NamesSomething(Kind()));
        Cell("Min").SetEditable(Kind() != None);
        Cell("Max").SetEditable(IsRanged(Kind()));
    }

    Offer OfferFor(bool modified, bool valid) const override
    {
        // A clone takes the typed values, so it is offered under the same condition as applying
        // them.
        return {.apply = modified && valid, .clone = modified && valid, .remove = !EditedObject().IsInDB};
    }
};

class ParentEditorForItems final : public ParentEditorBase<EditorForSingleLootTableItemData, SingleLootTableItemData> {
public:
    void Expose(Bindings& bindings) override
    {
        ParentEditor::Expose(bindings);
        EXPOSE_METHODS(CreateEmptyLootTableItem);
    }

private:
    void InitDefaultList() override { Edit(ChoosenConfig().lootTableParameters.LootTablesItems); }
    void CreateEmptyLootTableItem() { Append({}); }

    SingleLootTableItemData CloneOf(const EditorForSingleLootTableItemData& editor) const override
    {
        SingleLootTableItemData copy = editor.GetModifiedObject();
        copy.ID += "_CLONE";
        // The copy is new, whatever its source was: its ID can be edited and it can be removed.
        copy.IsInDB = false;
        return copy;
    }

    const char* Clash(const SingleLootTableItemData& a, const SingleLootTableItemData& b) const override
    {
        return a.ID == b.ID ? "Two or more items has the same ID" : nullptr;
    }
};

VANTOR_COMPONENT(EditorForSingleLootTableItemData);
VANTOR_COMPONENT(ParentEditorForItems);

} // namespace vantor
