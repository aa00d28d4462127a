/*
 * Creates the console and passes registrations and visibility requests on to it. `Init`
 * instantiates the window and arranges for the catalogue to be registered on the game's ready
 * signal. `NoCheats` inherits the show and hide methods but creates no console.
 */
#include "devtools/console/CheatsManager.h"

#include "core/startup/InitGameBehaviour.h"
#include "devtools/console/CheatConsoleBehaviour.h"
#include "devtools/overlays/FPSManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "platform/storage/Settings.h"
#include "ui/UIBasicActions.h"

namespace vantor {
namespace {

/// None of the layers that the console can switch off, so that it never hides itself.
constexpr auto ConsoleLayer = static_cast<ECameraLayer>(31);

} // namespace

VANTOR_COMPONENT(CheatsManager);
VANTOR_COMPONENT(NoCheats);

void CheatsManager::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(cheatsPrefab, FPS_Counter_Canvas);
}

void CheatsManager::OnCreate()
{
    // Read once into the field, so a later change of the setting does not reach `TimeFWD()` by
    // itself.
    hoursAhead = Settings::Get<int>("TimeFWD");
}

void CheatsManager::Init(bool)
{
    Watch(InitGameBehaviour::WhenReady(), [this] { PinBasicCheats(); });
    Log::Info("Using cheats!");
    console = cheatsPrefab.Instantiate<CheatConsoleBehaviour>(GetNode());
    console->GetNode().layer = ConsoleLayer;
    initializationState.Set(EManagerInitState::Initialized);
}

void CheatsManager::RegisterCheat(const std::string& cheatName, CheatAction action, const std::string& section)
{
    // Needs the console that `Init` creates, as there is no null check here.
    console->RegisterAction(cheatName, std::move(action), section);
}

void CheatsManager::ShowConsole()
{
    // The console is null before `Init`, and in `NoCheats` throughout.
    if (console)
        console->ShowConsole();
}

void CheatsManager::HideConsole()
{
    if (console)
        console->HideConsole();
}

void CheatsManager::SwitchFPSManagerVisibility()
{
    FPSManager::SwitchVisibility(FPS_Counter_Canvas);
}

void UIBasicActions::ShowConsole()
{
    // With `NoCheats` in place this does nothing.
    CheatsManager::Instance().ShowConsole();
}

} // namespace vantor
