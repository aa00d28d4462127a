/*
 * Decides when the player is reminded of the game, with delays taken from the configuration. Init
 * waits for the model and the configuration, then schedules the reminders of a first run. After
 * that, leaving the game schedules notifications, and coming back cancels those about being away.
 */
#include "services/notifications/LocalNotificationManager.h"

#include "core/definition/ConfigData.h"
#include "core/definition/ConfigProviderManager.h"
#include "core/definition/IConfig.h"
#include "core/startup/Service.h"
#include "engine/scene/Bindings.h"
#include "events/deals/BrandDealManager.h"
#include "model/ModelManager.h"

namespace vantor {
namespace {

using enum ELocalNotificationType;

constexpr int PlotsChecked = 12;
constexpr int FirstWakingHour = 7;

std::unique_ptr<ILocalNotificationBackend> ObtainBackend()
{
    return std::make_unique<GooglePlayLocalNotificationBackend>();
}

const LocalNotificationsTimes& Times()
{
    return CurrentConfig().Data().LNTimes();
}

bool IsShortOfStaff()
{
    // The loop doesn't stop at the first shortage. It visits plots 0 to 11 each time, and
    // GetOrCreateMapPlotData may add the ones that the model lacks.
    bool shortage = false;
    for (int plotID = 0; plotID < PlotsChecked; ++plotID)
        shortage |= !CurrentModel().GetOrCreateMapPlotData(plotID).IsAutomated();
    return shortage;
}

} // namespace

VANTOR_COMPONENT(LocalNotificationManager);

void LocalNotificationManager::Init(bool)
{
    backend = ObtainBackend();
    backend->Init();
    const auto both = [](const ModelManager*, const ConfigProviderManager*) { return true; };
    // Both services are needed, since the reminders read the model and the configured times.
    // Take(1) keeps a later signal from subscribing a second time.
    Watch(CombineLatest(both, Service<ModelManager>::Ready(), Service<ConfigProviderManager>::Ready()).Take(1), [this] {
        // Only a counter of exactly 1 passes, so later runs don't schedule the newcomer's
        // reminders again.
        Watch(Observe(CurrentModel().GamesRunCounter).Where([](int runs) { return runs == 1; }),
              [this] { RemindNewPlayer(); });
        Service<LocalNotificationManager>::SetImplementation(*this, true);
        initializationState.Set(EManagerInitState::Initialized);
    });
}

void LocalNotificationManager::Test()
{
    backend->Send(BoostsSale, DeviceClock::Now().AddSeconds(30));
}

void LocalNotificationManager::SendIn(int minutes, ELocalNotificationType type)
{
    backend->Send(type, TimeSpan::FromMinutes(minutes));
}

void LocalNotificationManager::RemindNewPlayer()
{
    SendIn(Times().MINUTES_DAILYREWARDS24, DailyRewards24);
    SendIn(Times().MINUTES_DAILYREWARDS72, DailyRewards72);
    SendIn(Times().MINUTES_PT48, PartyTime48);
    SendIn(Times().MINUTES_PT96, PartyTime96);
}

void LocalNotificationManager::OnPause()
{
    // The game can be paused while it is still starting, when the backend and the configuration
    // may not be there yet.
    if (!IsReady())
        return;
    SendIn(Times().MINUTES_GAMELEAVE, GameLeave);
    SendIn(Times().MINUTES_GAME_OFF, GameOff);
    if (IsShortOfStaff())
        SendIn(Times().MINUTES_SHORTAGE, StaffShortage);
    RemindOfNextDeal();
}

// Nobody is woken for a deal that starts at night.
void LocalNotificationManager::RemindOfNextDeal()
{
    const BrandDealManager* deals = BrandDealManager::FindInstance();
    if (!deals || !deals->NextOrActiveBrandDeal.Value())
        return;
    const DateTime start = deals->NextOrActiveBrandDeal.Value()->NextOccurence;
    // A deal that has already begun is not announced. Whole hours are added and the minutes stay:
    // a start at 02:30 is announced at 07:30, one at 06:45 at 07:45, and one at 22:00 on time.
    if (start > DeviceClock::Now())
        backend->Send(BrandDeal, start.AddHours(std::max(0, FirstWakingHour - start.TimeOfDay().Hours())));
}

void LocalNotificationManager::OnResume()
{
    if (!IsReady())
        return;
    // StaffShortage is cancelled even if the last pause found no shortage. The backend then finds
    // no id, or one from an earlier pause.
    for (const ELocalNotificationType type : {GameOff, GameLeave, StaffShortage})
        backend->Cancel(type);
}

} // namespace vantor
