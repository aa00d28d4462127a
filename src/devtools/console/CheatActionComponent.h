#pragma once

#include "devtools/console/CheatAction.h"
#include "engine/scene/Component.h"

namespace vantor {

class Dropdown;
class Text;
class TextField;

/// A row of the console: a cheat's name, its inputs, and the button that runs it.
class CheatActionComponent final : public Component {
public:
    void Pin(const std::string& cheatName, CheatAction action);
    /// An input that does not parse is logged, and the cheat is not run.
    void InvokePinnedAction();
    void Expose(Bindings& bindings) override;

private:
    void Run(const std::function<void()>& action) const { action(); }
    void Run(const CheatAction::TextAction& action) const;
    template <class Number>
    void Run(const std::function<void(Number)>& action) const;
    template <class Number>
    void Run(const std::function<void(Number, Number)>& action) const;

    Ref<Text> label;
    Ref<TextField> inputField;
    Ref<TextField> secondInputField;
    Ref<Dropdown> dropdownInputField;
    std::optional<CheatAction> PinnedAction;
};

/// Throws for a text that is no whole number.
int RequireInt(std::string_view text);

} // namespace vantor
