/*
 * Ties one cheat to the widgets of its row and runs it on demand. `Pin` stores the action, and
 * `InvokePinnedAction` visits its variant, so the stored function's type selects the `Run`
 * overload and with it the fields that are read. Parsing failures travel as exceptions up to
 * `LogExceptions`.
 */
#include "devtools/console/CheatActionComponent.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextField.h"

#include <cmath>
#include <stdexcept>

namespace vantor {
namespace {

float RequireFloat(std::string_view text)
{
    const std::optional<float> value = ParseFloat(text);
    // A number that parses but is infinite or NaN is refused as well.
    if (!value || !std::isfinite(*value))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    return *value;
}

template <class Number>
Number Read(const Ref<TextField>& field)
{
    if constexpr (std::is_same_v<Number, int>)
        return RequireInt(field->text.Value());
    else
        return RequireFloat(field->text.Value());
}

} // namespace

int RequireInt(std::string_view text)
{
    const std::optional<int> value = ParseInt(text);
    if (!value)
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    return *value;
}

VANTOR_COMPONENT(CheatActionComponent);

void CheatActionComponent::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(label, inputField, secondInputField, dropdownInputField);
    EXPOSE_METHODS(InvokePinnedAction);
}

void CheatActionComponent::Pin(const std::string& cheatName, CheatAction action)
{
    label->Set(cheatName);
    if (action.Type() == CheatType::ACTION_ENUM)
        dropdownInputField->SetOptions(action.choices);
    // The move comes last, because the type and the choices are read from `action` above.
    PinnedAction = std::move(action);
}

void CheatActionComponent::InvokePinnedAction()
{
    // With nothing pinned, `value()` throws inside the logged block.
    LogExceptions([this] { std::visit([this](const auto& action) { Run(action); }, PinnedAction.value().call); });
}

void CheatActionComponent::Run(const CheatAction::TextAction& action) const
{
    // Enum and text cheats hold the same function type, so only `Type()` tells them apart.
    if (PinnedAction->Type() == CheatType::ACTION_ENUM)
        action(PinnedAction->choices.at(dropdownInputField->selected.Value()));
    else
        action(inputField->text.Value());
}

template <class Number>
void CheatActionComponent::Run(const std::function<void(Number)>& action) const
{
    action(Read<Number>(inputField));
}

template <class Number>
void CheatActionComponent::Run(const std::function<void(Number, Number)>& action) const
{
    // Both fields are parsed before the action starts, so a bad second input leaves the game
    // untouched.
    action(Read<Number>(inputField), Read<Number>(secondInputField));
}

} // namespace vantor
