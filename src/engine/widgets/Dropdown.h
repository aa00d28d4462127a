#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/reactive/Property.h"
#include "engine/scene/Prefab.h"

namespace vantor {

class Text;

/// Shows the chosen option, and a list of all when it is clicked.
class Dropdown final : public Component, public PointerTarget {
public:
    /// The index of the chosen option.
    Property<int> selected;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);

    void Expose(Bindings& bindings) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override { Close(); }

    void ShowChoice();
    void AddRow(Node& rows, int index);
    void Close();

    std::vector<std::string> options;
    Ref<Text> label;
    /// The list has a node named "Rows", which gets one `row`, a button with a text, for each option.
    Prefab list;
    Prefab row;

    Ref<Node> openList;
    Owner whileOpen;
};

} // namespace vantor
