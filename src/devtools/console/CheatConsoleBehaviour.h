#pragma once

#include "devtools/console/CheatAction.h"
#include "engine/scene/Prefab.h"

#include <map>

namespace vantor {

class CheatSectionBehaviour;

/// The console's window. The key C opens and closes it, and three fingers open it.
class CheatConsoleBehaviour final : public Component {
public:
    void ShowConsole() { consoleParent->SetActive(true); }
    void HideConsole() { consoleParent->SetActive(false); }

    /// Sections stand in the order of their first use, and their rows in the order of registration.
    void RegisterAction(const std::string& cheatName, CheatAction action, const std::string& section);
    void Expose(Bindings& bindings) override;

private:
    void Update() override;

    const Prefab& RowTemplate(CheatType type) const;
    CheatSectionBehaviour& GetOrCreateSection(const std::string& name);

    Ref<Node> consoleParent;
    Ref<Node> cheatElementsParent;
    Prefab SectionPrefab;
    Prefab Cheat_Single;
    Prefab Cheat_Int;
    Prefab Cheat_Float;
    Prefab Cheat_String;
    Prefab Cheat_Int_Int;
    Prefab Cheat_Float_Float;
    Prefab Cheat_Enum;
    std::map<std::string, Ref<CheatSectionBehaviour>> sections;
};

} // namespace vantor
