/*
 * Gives a typed field and a dropdown one interface, in which each value is a text. A cell has one
 * or the other, and `field` decides which is used. OnCreate turns changes of the widget into
 * Changed, while Show sets `showing` to keep its own changes silent.
 */
#include "devtools/editors/frame/EditorCell.h"

#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextField.h"

#include <algorithm>

namespace vantor {

VANTOR_COMPONENT(EditorCell);

void EditorCell::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(caption, field, dropdown, marker);
}

void EditorCell::OnCreate()
{
    const auto report = [this] {
        if (!showing)
            Changed.Raise();
    };
    field ? Watch(field->text, report) : Watch(dropdown->selected, report);
}

std::string EditorCell::Value() const
{
    if (field)
        return field->text.Value();
    const int chosen = dropdown->selected.Value();
    return chosen < std::ssize(dropdown->Options()) ? dropdown->Options()[chosen] : "";
}

bool EditorCell::Show(const std::string& text)
{
    // The row answers Changed by setting up its cells again, which may call Show, so a report from
    // here could go round in circles.
    showing = true;
    if (field) {
        field->text.Set(text);
    } else {
        const std::vector<std::string>& options = dropdown->Options();
        const auto found = std::ranges::find(options, text);
        // With options A, B and C, "C" chooses 2, while "X" chooses 0 and makes Show return false.
        dropdown->selected.Set(found == options.end() ? 0 : static_cast<int>(found - options.begin()));
    }
    showing = false;
    return Value() == text;
}

void EditorCell::SetOptions(std::vector<std::string> options)
{
    // Read before the options change, because the dropdown keeps only an index. Needs a cell with
    // a dropdown.
    const std::string chosen = Value();
    dropdown->SetOptions(std::move(options));
    Show(chosen);
}

void EditorCell::SetEditable(bool editable)
{
    GetNode().interactive = editable;
    GetNode().opacity = editable ? 1 : LockedOpacity;
}

bool EditorCell::ValidateField(const std::function<bool(std::string_view)>& rule)
{
    return Mark(rule(Value()));
}

bool EditorCell::ValidateField(std::initializer_list<int> forbiddenValues)
{
    // The values are option indices: {0} refuses the first option, and an empty list accepts any
    // choice.
    return Mark(std::ranges::count(forbiddenValues, dropdown->selected.Value()) == 0);
}

bool EditorCell::Mark(bool valid)
{
    marker->color = valid ? VALID : ERROR;
    return valid;
}

} // namespace vantor
