#pragma once

#include "core/startup/ManagerBase.h"
#include "devtools/console/CheatAction.h"
#include "engine/scene/Prefab.h"

namespace vantor {

class CheatConsoleBehaviour;

/// Owns the developer console; docs/console.md says how to use it. A player's game has `NoCheats` instead.
class CheatsManager : public ManagerBase, public SceneInstance<CheatsManager> {
public:
    /// The hours that the game's clock runs ahead of the device's.
    virtual int TimeFWD() const { return hoursAhead; }
    virtual void RegisterCheat(const std::string& cheatName, CheatAction action, const std::string& section);

    void ShowConsole();
    void HideConsole();
    void SwitchFPSManagerVisibility();

    void Init(bool retry) override;
    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    /// Registers the catalogue, which has a file of its own.
    void PinBasicCheats();

    Prefab cheatsPrefab;
    Prefab FPS_Counter_Canvas;
    Ref<CheatConsoleBehaviour> console;
    int hoursAhead = 0;
};

/// Has no console, and leaves the clock alone.
class NoCheats final : public CheatsManager {
public:
    int TimeFWD() const override { return 0; }
    void RegisterCheat(const std::string&, CheatAction, const std::string&) override {}
    void Init(bool) override { initializationState.Set(EManagerInitState::Initialized); }
};

} // namespace vantor
