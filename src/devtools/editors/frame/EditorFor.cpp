/*
 * Keeps the cells and buttons of an editor's row in step with its record. RefreshView writes the
 * record into the cells, and SetupButtons then compares and validates what they hold to decide
 * which buttons to offer. Each change in a cell runs SetupButtons again, and FinishValidate lets
 * the parent editor judge the whole list.
 */
#include "devtools/editors/frame/EditorFor.h"

#include "devtools/csv/CsvUtil.h"
#include "devtools/overlays/ColorFromParentInteractivity.h"
#include "engine/scene/Bindings.h"
#include "engine/serial/CSVFormatter.h"
#include "engine/widgets/Toggle.h"

#include <algorithm>

namespace vantor {
namespace {

std::vector<std::string> NamesOf(const EnumTable& table)
{
    std::vector<std::string> names;
    for (const EnumTable::Entry& entry : table.Entries())
        names.push_back(entry.name);
    return names;
}

// The match is on the ending and its case: "lootTableID" and "configName" pass, "name" does not.
bool IsIdOrName(const Field& field)
{
    return field.name.ends_with("ID") || field.name.ends_with("Name");
}

void Offering(const Ref<Button>& button, bool available)
{
    // The reference is empty where the template leaves the button out.
    if (button)
        SetAvailable(*button, available);
}

} // namespace

void SetAvailable(Button& button, bool available)
{
    button.SetInteractable(available);
    button.GetNode().opacity = available ? 1 : EditorCell::LockedOpacity;
    if (auto* follower = button.GetNode().GetInChildren<ColorFromParentInteractivity>())
        follower->HandleChange(available);
}

void EditorForBase::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(modifiedToggle, ApplyButton, CloneButton, RevertButton, DeleteButton);
    EXPOSE_METHODS(Apply, Clone, Revert, Delete);
}

void EditorForBase::WatchCells()
{
    // Setup calls this before RefreshView, since ShowFields and ReadFields walk the cells gathered
    // here.
    cells = GetNode().GetAllInChildren<EditorCell>();
    for (EditorCell* cell : cells)
        Watch(cell->Changed, [this] { SetupButtons(); });
}

void EditorForBase::RefreshView()
{
    ShowRecord();
    SetupButtons();
}

void EditorForBase::SetupButtons()
{
    // Comes first because it may refill cells, and the comparison and the verdict must see the
    // final values.
    SetupCells();
    const bool modified = IsModified();
    const Offer offer = OfferFor(modified, ValidateLocal());
    if (modifiedToggle)
        modifiedToggle->isOn.Set(modified);
    Offering(ApplyButton, offer.apply);
    Offering(CloneButton, offer.clone);
    Offering(RevertButton, modified);
    Offering(DeleteButton, offer.remove);
    FinishValidate.Raise();
}

EditorCell& EditorForBase::Cell(std::string_view name) const
{
    return GetNode().At(name).Require<EditorCell>();
}

void EditorForBase::ShowFields(const FieldList& fields)
{
    for (EditorCell* cell : cells) {
        // Each cell's node must bear the name of a field, as the result of Find is used at once.
        const Field& field = *fields.Find(cell->GetNode().name);
        // Options go in before the text, which Show can only choose from those present.
        if (field.Names())
            cell->SetOptions(NamesOf(*field.Names()));
        const std::string text = CsvUtil::TextOf(field);
        cell->Show(text.empty() && IsIdOrName(field) ? NullText : text);
    }
}

void EditorForBase::ReadFields(const FieldList& fields) const
{
    for (const EditorCell* cell : cells) {
        const Field& field = *fields.Find(cell->GetNode().name);
        try {
            CsvUtil::ParseString(cell->Value(), field);
        } catch (const CSVError&) {
            // IsModified reads the cells at each change, so a half-typed number must not throw out
            // of SetupButtons.
            field.Read(0);
        }
    }
}

bool EditorForBase::All(std::initializer_list<bool> verdicts)
{
    return std::ranges::count(verdicts, false) == 0;
}

} // namespace vantor
