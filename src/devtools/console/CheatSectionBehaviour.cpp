/*
 * Keeps a heading's rows directly behind it among their common siblings, and shows or hides them
 * together.
 */
#include "devtools/console/CheatSectionBehaviour.h"

#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"

namespace vantor {

VANTOR_COMPONENT(CheatSectionBehaviour);

void CheatSectionBehaviour::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(sectionNameLabel, buttonLabel, isSectionOpened);
    EXPOSE_METHODS(SwitchState);
}

void CheatSectionBehaviour::SetName(const std::string& name)
{
    GetNode().name = name;
    sectionNameLabel->Set(name);
    ShowState();
}

void CheatSectionBehaviour::RegisterChild(Node& row)
{
    // With the heading at index 4 and rows at 5 and 6, the next row goes to 7.
    const Node& last = sectionChildren.empty() ? GetNode() : *sectionChildren.back();
    row.SetSiblingIndex(last.SiblingIndex() + 1);
    // A row added to an open section shows at once.
    row.SetActive(isSectionOpened);
    sectionChildren.emplace_back(row);
}

void CheatSectionBehaviour::SwitchState()
{
    isSectionOpened = !isSectionOpened;
    ShowState();
}

void CheatSectionBehaviour::ShowState()
{
    // The button names what a press will do, not the present state.
    buttonLabel->Set(isSectionOpened ? CLOSE : OPEN);
    for (const Ref<Node>& row : sectionChildren)
        row->SetActive(isSectionOpened);
}

} // namespace vantor
