#pragma once

#include "engine/input/Input.h"
#include "engine/reactive/Property.h"
#include "engine/scene/Node.h"

namespace vantor {

class Text;

/// One line that the player types at its end. A press on it gives it the keyboard, and a press elsewhere ends that.
class TextField final : public Component, public PointerTarget {
public:
    Property<std::string> text;
    /// Raised with the text on Enter, and when the field loses the keyboard.
    Event<std::string> EditEnded;
    /// Counted in UTF-16 units, so that most emoji take two; 0 sets no limit. A character that would pass it is
    /// refused whole.
    int characterLimit = 0;

    void Focus();
    void Blur();
    bool HasFocus() const;
    /// Shows the text through this, which returns rich text, instead of as it is.
    void SetDecorator(std::function<std::string(const std::string&)> decorate);

    void Expose(Bindings& bindings) override;
    void OnPointerDown(const PointerEvent&) override { Focus(); }

private:
    void OnCreate() override;
    void OnDisable() override { Blur(); }
    void Update() override;

    void Type(std::string_view typed);
    void OnKey(EKey key);

    Ref<Text> label;
    /// Shown while there is no text.
    Ref<Node> placeholder;

    std::function<std::string(const std::string&)> decorator;
    std::string composition;
    Owner whileFocused;
};

} // namespace vantor
