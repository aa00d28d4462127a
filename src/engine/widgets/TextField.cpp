/*
 * Edits a string property from the input system's events while the field has focus. Focus is one
 * reference in the input object, so a field taking it first blurs the previous text field. Text
 * being composed is kept apart from the value until it arrives as typed text. The label shows the
 * value, decorated or escaped, and with focus also the composition and a caret.
 */
#include "engine/widgets/TextField.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"

#include <cmath>

namespace vantor {

VANTOR_COMPONENT(TextField);

void TextField::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(text, characterLimit, label, placeholder);
}

void TextField::OnCreate()
{
    Watch(text, [this] { Update(); });
}

void TextField::SetDecorator(std::function<std::string(const std::string&)> decorate)
{
    decorator = std::move(decorate);
}

bool TextField::HasFocus() const
{
    // Uses `FindInstance` first, so that asking is possible when there is no input object.
    return Input::FindInstance() && Input::Instance().textFocus.Get() == this;
}

void TextField::Focus()
{
    if (HasFocus())
        return;
    Input& input = Input::Instance();
    if (auto* other = dynamic_cast<TextField*>(input.textFocus.Get()))
        other->Blur();
    input.textFocus = this;
    whileFocused.Watch(input.TextTyped, [this](const std::string& typed) { Type(typed); });
    whileFocused.Watch(input.TextComposed, [this](const std::string& composed) { composition = composed; });
    whileFocused.Watch(input.KeyTyped, [this](EKey key) { OnKey(key); });
    whileFocused.Watch(input.Pressed, [this](const Node* pressed) {
        if (pressed != &GetNode())
            Blur();
    });
}

void TextField::Blur()
{
    if (!HasFocus())
        return;
    // Focus and subscriptions are given up before the event is raised, so a handler finds the
    // field already unfocused, and a nested `Blur()` returns at once. The event gets a copy, which
    // stays the same if the handler changes the text.
    Input::Instance().textFocus = nullptr;
    whileFocused.EndSubscriptions();
    composition.clear();
    EditEnded.Raise(std::string(text.Value()));
}

void TextField::Type(std::string_view typed)
{
    composition.clear();
    std::string longer = text.Value();
    int length = Utf16Length(longer);
    for (const std::string_view character : Characters(typed)) {
        const int units = Utf16Length(character);
        // The limit counts UTF-16 units, and a character goes in whole or not at all. At 4 of 5
        // units, one that takes two is skipped, yet a following one-unit letter still fits.
        if (characterLimit > 0 && length + units > characterLimit)
            continue;
        longer += character;
        length += units;
    }
    text.Set(std::move(longer));
}

void TextField::OnKey(EKey key)
{
    const std::string& value = text.Value();
    // During composition the keys leave the value alone, so Backspace cannot eat into text already
    // entered, nor Enter end the edit.
    if (!composition.empty())
        return;
    if (key == EKey::Enter)
        Blur();
    else if (key == EKey::Delete)
        text.Set("");
    else if (key == EKey::Backspace && !value.empty())
        text.Set(value.substr(0, value.size() - Characters(value).back().size()));
}

// The caret blinks by its colour, so that the text does not move.
void TextField::Update()
{
    // Escaping makes markup that the user types appear as plain characters. A decorator receives
    // the raw text, and what it returns is used as rich text unchanged.
    std::string shown = decorator ? decorator(text.Value()) : EscapeRichText(text.Value());
    // The caret character is present in both phases: pink for the first 0.6 of each second, clear
    // for the rest.
    if (HasFocus())
        shown += fmt::format("<color=violet>{}</color><color={}>|</color>", EscapeRichText(composition),
                             std::fmod(Time::UnscaledElapsed, 1) < 0.6 ? "pink" : "clear");
    label->Set(shown);
    if (placeholder)
        placeholder->SetActive(text.Value().empty() && !HasFocus());
}

} // namespace vantor
