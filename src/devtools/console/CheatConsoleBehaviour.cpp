/*
 * Opens and closes the console window and fills it with rows. `RegisterAction` finds or creates
 * the section, builds a row from the prefab that fits the action's type, and hands the row to the
 * section, which places it and decides whether it shows. Headings and rows are siblings under
 * `cheatElementsParent`.
 */
#include "devtools/console/CheatConsoleBehaviour.h"

#include "devtools/console/CheatActionComponent.h"
#include "devtools/console/CheatSectionBehaviour.h"
#include "engine/input/Input.h"
#include "engine/scene/Bindings.h"

namespace vantor {
namespace {

// Exactly this many must be held; a fourth finger no longer matches.
constexpr int FingersToOpen = 3;

} // namespace

VANTOR_COMPONENT(CheatConsoleBehaviour);

void CheatConsoleBehaviour::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(consoleParent, cheatElementsParent, SectionPrefab, Cheat_Single, Cheat_Int, Cheat_Float, Cheat_String,
                  Cheat_Int_Int, Cheat_Float_Float, Cheat_Enum);
    EXPOSE_METHODS(HideConsole);
}

// In a text field, C is just a letter.
void CheatConsoleBehaviour::Update()
{
    const Input& input = Input::Instance();
    if (input.WasPressed(EKey::C) && !input.textFocus)
        consoleParent->SetActive(!consoleParent->IsActive());
    else if (input.HeldCount() == FingersToOpen)
        ShowConsole();
}

void CheatConsoleBehaviour::RegisterAction(const std::string& cheatName, CheatAction action, const std::string& section)
{
    CheatSectionBehaviour& header = GetOrCreateSection(section);
    // The row starts hidden and gets its content before `RegisterChild` sets its visibility.
    Node& row = RowTemplate(action.Type()).InstantiateInactive(*cheatElementsParent);
    row.name = cheatName;
    row.Require<CheatActionComponent>().Pin(cheatName, std::move(action));
    header.RegisterChild(row);
}

const Prefab& CheatConsoleBehaviour::RowTemplate(CheatType type) const
{
    switch (type) {
    // Plain actions leave the switch for the `Cheat_Single` row below.
    case CheatType::ACTION: break;
    case CheatType::ACTION_INT: return Cheat_Int;
    case CheatType::ACTION_FLOAT: return Cheat_Float;
    case CheatType::ACTION_STRING: return Cheat_String;
    case CheatType::ACTION_INT_INT: return Cheat_Int_Int;
    case CheatType::ACTION_FLOAT_FLOAT: return Cheat_Float_Float;
    case CheatType::ACTION_ENUM: return Cheat_Enum;
    }
    return Cheat_Single;
}

CheatSectionBehaviour& CheatConsoleBehaviour::GetOrCreateSection(const std::string& name)
{
    // A new name inserts an empty reference, filled below through the same map slot.
    Ref<CheatSectionBehaviour>& section = sections[name];
    if (!section) {
        section = SectionPrefab.Instantiate<CheatSectionBehaviour>(*cheatElementsParent);
        section->SetName(name);
    }
    return *section;
}

} // namespace vantor
