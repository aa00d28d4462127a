#pragma once

#include "devtools/editors/frame/EditorCell.h"
#include "devtools/editors/frame/Validate.h"
#include "engine/serial/Codec.h"

namespace vantor {

class Button;
class Toggle;

/// Also has the button's label show the state.
void SetAvailable(Button& button, bool available);

/// One row of an editor: cells, and buttons that follow what the cells hold. A template leaves out the buttons that its
/// row does not offer.
class EditorForBase : public Component {
public:
    Event<> ApplyRequest;
    Event<> CloneRequest;
    Event<> DeleteRequest;
    Event<> FinishValidate;

    /// Judges every cell, and colours the markers.
    virtual bool ValidateLocal() = 0;
    /// Drops what was typed and not applied.
    void RefreshView();
    void SetupButtons();

    void Apply() { ApplyRequest.Raise(); }
    void Clone() { CloneRequest.Raise(); }
    void Delete() { DeleteRequest.Raise(); }
    void Revert() { RefreshView(); }

    void Expose(Bindings& bindings) override;

protected:
    /// What the row offers besides Revert, which always follows a modification.
    struct Offer {
        bool apply = false;
        bool clone = false;
        bool remove = false;
    };

    virtual void ShowRecord() = 0;
    virtual bool IsModified() const = 0;
    virtual Offer OfferFor(bool modified, bool valid) const { return {.apply = modified && valid}; }
    /// Locks and refills the cells that depend on the record or on each other. Runs before each validation.
    virtual void SetupCells() {}

    EditorCell& Cell(std::string_view name) const;
    void WatchCells();
    /// Both pair the cells with the fields of the same names. A number that does not parse is read as 0.
    void ShowFields(const FieldList& fields);
    void ReadFields(const FieldList& fields) const;
    /// A list of verdicts is worked out whole, so every marker gets its colour.
    static bool All(std::initializer_list<bool> verdicts);

private:
    std::vector<EditorCell*> cells;
    Ref<Toggle> modifiedToggle;
    Ref<Button> ApplyButton;
    Ref<Button> CloneButton;
    Ref<Button> RevertButton;
    Ref<Button> DeleteButton;
};

/// The row of one record of a list. It knows the record by its place, so equal records are never confused.
template <class T>
class EditorFor : public EditorForBase {
public:
    void Setup(std::vector<T>& records, std::size_t index)
    {
        list = &records;
        place = index;
        WatchCells();
        RefreshView();
    }

    T& EditedObject() const { return list->at(place); }
    std::size_t Place() const { return place; }

    /// The edited record with what the cells hold now.
    virtual T GetModifiedObject() const
    {
        T record = EditedObject();
        ReadFields(FieldsOf(record));
        return record;
    }

protected:
    void ShowRecord() override { ShowFields(FieldsOf(EditedObject())); }
    bool IsModified() const override { return GetModifiedObject() != EditedObject(); }

private:
    std::vector<T>* list = nullptr;
    std::size_t place = 0;
};

/// Options for a cell.
template <class T>
std::vector<std::string> IdsOf(const std::vector<T>& records)
{
    std::vector<std::string> ids;
    for (const T& record : records)
        ids.push_back(record.ID);
    return ids;
}

} // namespace vantor
