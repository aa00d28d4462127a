/*
 * Edits the building templates of the chosen config. Rows check the typed texts and lock both IDs
 * of a building that is already in the database. The parent numbers new and cloned templates and
 * reports two that share an ID or a TemplateID.
 */
#include "devtools/editors/definitions/ConfigTools.h"
#include "devtools/editors/frame/ParentEditorBase.h"
#include "engine/scene/Bindings.h"

namespace vantor {

class EditorForBuildingTemplate final : public EditorFor<BuildingTemplateRaw> {
public:
    bool ValidateLocal() override
    {
        bool valid =
            All({Cell("ID").ValidateField(Validate::ID), Cell("TemplateID").ValidateField(Validate::Int),
                 Cell("Name").ValidateField(Validate::Name), Cell("Category").ValidateField({0}),
                 Cell("Quality").ValidateField({0}), Cell("ProductionTime").ValidateField(Validate::PositiveInt)});
        // The &= does not stop at the first failure, so each amount cell is validated even when an
        // earlier one was wrong.
        for (const char* amount : {"ExchangeCost", "Income", "MakeoverCost", "StaffCost", "StaffActivationCost"})
            valid &= Cell(amount).ValidateField(Validate::BigNumber);
        return valid;
    }

private:
    void SetupCells() override
    {
        Cell("ID").SetEditable(!EditedObject().IsInDB);
        Cell("TemplateID").SetEditable(!EditedObject().IsInDB);
    }

    Offer OfferFor(bool modified, bool valid) const override
    {
        // Apply and clone exclude each other: an edit has to be applied before the building can be
        // cloned.
        return {.apply = modified && valid, .clone = !modified && valid, .remove = !EditedObject().IsInDB};
    }
};

class BuildingTemplateEditor final : public ParentEditorBase<EditorForBuildingTemplate, BuildingTemplateRaw> {
public:
    void Expose(Bindings& bindings) override
    {
        ParentEditor::Expose(bindings);
        EXPOSE_METHODS(CreateEmptyBuildingTemplate);
    }

private:
    void InitDefaultList() override { Edit(ChoosenConfig().buildings); }
    void CreateEmptyBuildingTemplate() { Append({.TemplateID = GetNextTemplateID()}); }

    int GetNextTemplateID() const
    {
        // Starting at -1 gives the first template of an empty list the number 0. With 0, 4 and 2
        // present the next is 5; gaps are not filled.
        int largest = -1;
        for (const BuildingTemplateRaw& building : *dataList)
            largest = std::max(largest, building.TemplateID);
        return largest + 1;
    }

    BuildingTemplateRaw CloneOf(const EditorForBuildingTemplate& editor) const override
    {
        BuildingTemplateRaw copy = editor.GetModifiedObject();
        // Validate::ID refuses an empty text, so the copy cannot pass until it is given an ID of
        // its own.
        copy.ID.clear();
        // Keeping the source's number would make the two clash.
        copy.TemplateID = GetNextTemplateID();
        copy.IsInDB = false;
        return copy;
    }

    const char* Clash(const BuildingTemplateRaw& a, const BuildingTemplateRaw& b) const override
    {
        // A pair that matches in both is reported by its ID.
        if (a.ID == b.ID)
            return "Two or more buildings has the same ID";
        return a.TemplateID == b.TemplateID ? "Two or more buildings has the same TemplateID" : nullptr;
    }
};

VANTOR_COMPONENT(EditorForBuildingTemplate);
VANTOR_COMPONENT(BuildingTemplateEditor);

} // namespace vantor
