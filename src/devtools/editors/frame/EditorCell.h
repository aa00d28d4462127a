#pragma once

#include "engine/base/Palette.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace vantor {

class Dropdown;
class Image;
class TextField;

/// One input of a row, typed or chosen, with its marker. Its node is named for the record's field that it edits.
class EditorCell final : public Component {
public:
    static constexpr Color VALID = Palette::Leaf;
    static constexpr Color ERROR = Palette::Red;
    static constexpr float LockedOpacity = 0.45f;

    /// Heads the cell's column.
    std::string caption;
    /// Raised by the user's edits alone.
    Event<> Changed;

    /// What is typed, or the chosen option; empty when there are no options.
    std::string Value() const;
    /// A text that is not among the options chooses the first. Tells whether the text is what now shows.
    bool Show(const std::string& text);
    /// The choice stays if the new options have it.
    void SetOptions(std::vector<std::string> options);
    void SetEditable(bool editable);

    /// Both colour the marker, and give the verdict.
    bool ValidateField(const std::function<bool(std::string_view)>& rule);
    bool ValidateField(std::initializer_list<int> forbiddenValues = {});

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    bool Mark(bool valid);

    Ref<TextField> field;
    Ref<Dropdown> dropdown;
    Ref<Image> marker;
    bool showing = false;
};

} // namespace vantor
