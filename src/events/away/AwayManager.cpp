/*
 * Brings the cash of each built plot up to date at its game-off rate, once the game is ready and
 * after a long enough pause, and keeps the sum for the welcome popup. The snapshot and the
 * doubling share BankBuiltPlots, which hands back pointers into the model so that the caller can
 * read or rewrite the cash.
 */
#include "events/away/AwayManager.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "ui/UIBasicActions.h"

namespace vantor {
namespace {

/// Banks every built plot at the away rate, and gives their cash.
std::vector<Property<BigNumberModel>*> BankBuiltPlots()
{
    std::vector<Property<BigNumberModel>*> banked;
    for (int plotID = 0; plotID < CurrentConfig().PlotCount(); ++plotID) {
        const MapPlotData& plot = CurrentModel().GetOrCreateMapPlotData(plotID);
        if (!plot.HasBuilding())
            continue;
        BuildingProgressData& progress = CurrentModel().GetOrCreateBuildingProgressData(plotID);
        const float rate = CurrentConfig().GetMultiplerForIncomeWhenGameOff(plot.buildingTemplateID.Value());
        progress.Snapshot(TimeManager::GetNow(), rate, true);
        banked.push_back(&progress.capacityOnLastCheck);
    }
    return banked;
}

} // namespace

VANTOR_COMPONENT(AwayManager);

void AwayManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Initialized);
    Watch(InitGameBehaviour::WhenReady(), [this] { SnapshotAllPlotsAndCalculateIncomeWhenGameOff(); });
}

bool AwayManager::CanDoubleUp() const
{
    return DeviceClock::Now() - CurrentModel().LastDoubleUpped >= CurrentConfig().GetDoubleUpCooldown();
}

void AwayManager::SnapshotAllPlotsAndCalculateIncomeWhenGameOff()
{
    // The sum starts afresh because each plot's figure is its whole holding. Plots with 30 and 20
    // give 50, and adding to an earlier sum would count the same cash twice.
    acumulatedCashWhenGameOff = {};
    for (const Property<BigNumberModel>* cash : BankBuiltPlots())
        acumulatedCashWhenGameOff += cash->Value();
    Log::Info("Colleced cash when game off {}", acumulatedCashWhenGameOff.ToString());
}

void AwayManager::DoubleUpAcumulatedCash()
{
    // Banking again first means that cash earned since the snapshot is doubled in the buildings
    // too.
    for (Property<BigNumberModel>* cash : BankBuiltPlots())
        cash->Set(cash->Value() + cash->Value());
    acumulatedCashWhenGameOff = acumulatedCashWhenGameOff + acumulatedCashWhenGameOff;
}

void AwayManager::OnPause()
{
    pausedTime = DeviceClock::Now();
    Log::Info("Game paused {}", pausedTime->ToString());
}

void AwayManager::OnResume()
{
    // Taking the time clears it, so one pause serves one resume, and a resume with no pause before
    // it does nothing.
    const std::optional<DateTime> since = std::exchange(pausedTime, std::nullopt);
    if (!since || !InitGameBehaviour::AllManagersInitialized.Value())
        return;
    const TimeSpan elapsed = DeviceClock::Now() - *since;
    Log::Info("Game resumed after {:.0f} s", elapsed.TotalSeconds());
    // A pause shorter than the cooldown neither banks here nor shows the popup.
    if (elapsed < CurrentConfig().GetWelcomePopupCooldown())
        return;
    SnapshotAllPlotsAndCalculateIncomeWhenGameOff();
    UIBasicActions::Instance().ShowWelcomePopup();
}

} // namespace vantor
