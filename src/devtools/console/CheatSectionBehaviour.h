#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class Text;

/// A heading of the console, which opens and closes the rows that follow it.
class CheatSectionBehaviour final : public Component {
public:
    static constexpr std::string_view OPEN = "Open";
    static constexpr std::string_view CLOSE = "Close";

    void SetName(const std::string& name);
    /// Moves a later sibling to the end of the section.
    void RegisterChild(Node& row);
    void SwitchState();
    void Expose(Bindings& bindings) override;

private:
    void ShowState();

    Ref<Text> sectionNameLabel;
    Ref<Text> buttonLabel;
    std::vector<Ref<Node>> sectionChildren;
    bool isSectionOpened = false;
};

} // namespace vantor
