/*
 * Runs a repeating cycle for each kind of collectible: Wait holds a cooldown, Spawn asks Admit for
 * leave, Create places the object and wires its tap, and MapCollectibleAway destroys it and starts
 * the next cooldown. In between, the handlers on each object decide its way: drones wander, jets
 * and paparazzi ride a route, and peacocks stand until their time is up. canSpawnOrPlayAudioFx
 * stays false until the covering screens are being watched, and holds back appearances and one-off
 * sounds while one of them shows. A path that stops a cooldown has to lead to RestartCycle, or
 * that kind stops appearing.
 */
#include "map/collectibles/MapCollectibleManager.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "core/startup/Service.h"
#include "core/time/TimeManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "events/party/PartyTimeManager.h"
#include "map/MapPresenter.h"
#include "map/collectibles/MapCollectibleBehaviour.h"
#include "model/ModelManager.h"
#include "shop/loot/LootTablesManager.h"
#include "ui/UIManager.h"
#include "ui/art/ResourcesManager.h"
#include "ui/sound/SoundManager.h"
#include "vips/VIPManager.h"
#include "vips/screens/VipIndicatorPresenter.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

using enum ECollectibleType;

constexpr const char* TemplateNames[] = {"Drone",       "PrivateJetNE", "PrivateJetSW",
                                         "PaparazziNE", "PaparazziSW",  "Peacock"};
/// What is waited when perks have taken a cooldown to nothing.
constexpr float ShortestCooldown = 0.5f;
/// A paparazzo keeps to the right of the middle of the road, in world units.
constexpr float KeepRight = 7;

float SecondsOf(TimeSpan span)
{
    return static_cast<float>(span.TotalSeconds());
}

void ThankVip(ECollectibleType kind, Vec2 position)
{
    const auto bonus = VIPManager::Instance().GetVipIdToShowIndicatorForMapCollectible(kind);
    if (!bonus)
        return;
    // A cooldown bonus is in seconds and the others are a share: 30 shows as -30s, and 0.15 as
    // +15%. lrint rounds, where a cast would cut 14.99 to 14.
    const std::string text = bonus->BonusType == EVIPBonusType::MapPickupCooldown
                                 ? fmt::format("-{}s", std::lrint(bonus->Value))
                                 : fmt::format("+{}%", std::lrint(bonus->Value * 100));
    VipIndicatorPresenter::Instance().ShowIndicatorForVip(position, bonus->VipId, text, false);
}

} // namespace

VANTOR_COMPONENT(MapCollectibleManager);
VANTOR_COMPONENT(PaparazziRoutes);

void MapCollectibleManager::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(droneStart, droneEnd, droneMovements, privateJetNEMovements, privateJetSWMovements, peacockStarts,
                  peacockEnd);
}

void PaparazziRoutes::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(routes);
}

std::vector<MapCollectibleData> MapCollectibleManager::MapCollectiblesList()
{
    return CurrentConfig().GetMapCollectibles();
}

std::optional<MapCollectibleData> MapCollectibleManager::RowOf(ECollectibleType kind)
{
    const std::vector<MapCollectibleData> rows = MapCollectiblesList();
    if (const auto row = std::ranges::find(rows, kind, &MapCollectibleData::collectibleType); row != rows.end())
        return *row;
    Log::Warning("The definition has no collectible {}", NameOf(kind));
    return std::nullopt;
}

void MapCollectibleManager::Init(bool)
{
    Watch(InitGameBehaviour::WhenReady(), [this] { SetUp(); });
    initializationState.Set(EManagerInitState::Initialized);
    Service<MapCollectibleManager>::SetImplementation(*this, true);
}

void MapCollectibleManager::SetUp()
{
    Watch(Observe(CurrentModel().IsAfterTutorial).Where(std::identity()).Take(1),
          [this] { ActivateSpawnMapCollectibles(); });
    StartRoutine(FollowCoveringScreens());
    for (const char* name : TemplateNames)
        ResourcesManager::Instance().LoadMapCollectible(
            name, Guard([this, name](const Prefab& art) { templates[name] = art; }));
    Watch(CurrentModel().ActiveBrandDealType,
          [this](EBrandDealType deal) { SetPaparazziBDActive(deal == EBrandDealType::PaparazziGathering); });
    Watch(MapPresenter::Instance().OnMapAssetChange, [this](EMap, Node* art) { EnterCity(*art); });
}

// A paparazzo already on its way rides on; a move shows the new city only after the flight over the world.
void MapCollectibleManager::EnterCity(const Node& art)
{
    // Cleared first, so a city without routes leaves the list empty and SendPaparazzo only
    // restarts the cooldown.
    paparazziRoutes.clear();
    if (const auto* city = art.Get<PaparazziRoutes>())
        for (const std::vector<Vec2>& route : city->routes) {
            std::vector<Vec2>& corners = paparazziRoutes.emplace_back();
            // Routes are given in the art's own coordinates, while riders are placed in the
            // world's.
            for (const Vec2 corner : route)
                corners.push_back(art.ToWorld()(corner));
        }
}

Routine MapCollectibleManager::FollowCoveringScreens()
{
    // The clouds and the world map register at the same signal as this manager, and may come after it.
    UIManager& ui = UIManager::Instance();
    while (!ui.TransitionAnimation())
        co_await NextFrame();
    const auto any = [](bool party, bool travel, bool dialogue) { return party || travel || dialogue; };
    // Party background, map transition and dialogue each cover the city on their own, so
    // appearances resume only when all three are gone.
    Watch(CombineLatest(any, PartyTimeManager::Instance().BackgroundIsVisible, *ui.TransitionAnimation(),
                        ui.DialogueVisible),
          [this](bool covered) {
              MuteOrUnmuteAllSpawnedCollectibles(covered);
              canSpawnOrPlayAudioFx = !covered;
          });
}

void MapCollectibleManager::MuteOrUnmuteAllSpawnedCollectibles(bool mute)
{
    for (const Ref<Collectible>& collectible : collectiblesOnMap)
        collectible->Mute(mute);
}

void MapCollectibleManager::ActivateSpawnMapCollectibles()
{
    for (const ECollectibleType kind : {Drone, PrivateJet, Paparazzi, Peacock})
        if (const auto row = RowOf(kind))
            Wait(kind, SecondsOf(row->CooldownTime()));
}

void MapCollectibleManager::RestartCycle(ECollectibleType kind, bool tapped)
{
    // A kind without a row gets no further cooldown, so its cycle ends here.
    if (const auto row = RowOf(kind)) {
        const float seconds = SecondsOf(tapped ? row->CooldownTimeAfterActivation() : row->CooldownTime());
        // A cooldown of 0 or less becomes 0.5 seconds, while 3 stays 3.
        Wait(kind, seconds > 0 ? seconds : ShortestCooldown);
    }
}

void MapCollectibleManager::Wait(ECollectibleType kind, float seconds)
{
    // Keeps one pending cooldown per kind: a brand deal's paparazzi come and go during the
    // ordinary cycle, and each that leaves would otherwise add another.
    cooldowns[kind].Stop();
    cooldowns[kind] = Invoke(seconds, [this, kind] { Spawn(kind); });
}

void MapCollectibleManager::Spawn(ECollectibleType kind)
{
    switch (kind) {
    case Drone: return SpawnDrone();
    case Paparazzi: return SpawnPaparazzi();
    case PrivateJet: return SpawnPrivateJet();
    case Peacock: return SpawnPeacock();
    }
}

bool MapCollectibleManager::Admit(ECollectibleType kind)
{
    // An appearance may be asked for outside the cycle, so the pending cooldown ends here; from
    // then on a refusal or the object's departure has to start the next.
    cooldowns[kind].Stop();
    const auto isLoaded = [this, kind](const std::string& name) {
        // Only names that begin with the kind's own count, so PrivateJet needs both PrivateJetNE
        // and PrivateJetSW, whichever the later draw picks. Looking up a missing name adds an
        // empty entry, which counts as not loaded.
        return !name.starts_with(NameOf(kind)) || templates[name];
    };
    if (!canSpawnOrPlayAudioFx || !std::ranges::all_of(TemplateNames, isLoaded) || !RowOf(kind)) {
        RestartCycle(kind, false);
        return false;
    }
    CurrentModel().DeltaDNAParam.CollectibleSpawnTime[NameOf(kind)] = TimeManager::GetNow();
    return true;
}

// The caller still has to set AwayAction, for nothing else leads to the object's removal and the
// next cooldown. Admit has checked for the row that value() needs, and the tap sound is copied
// into the handler, which runs long after this call.
MapCollectibleBehaviour& MapCollectibleManager::Create(const std::string& name, Vec2 start, const AudioClip& tapSound)
{
    auto& collectible = templates.at(name).Instantiate<Collectible>(GetNode());
    collectiblesOnMap.emplace_back(collectible);
    collectible.Spawn(start, SecondsOf(RowOf(collectible.CollectibleType()).value().ActiveTime()));
    collectible.CollectAction = [this, tapSound](Collectible& tapped) { Collect(tapped, tapSound); };
    return collectible;
}

void MapCollectibleManager::SpawnDrone()
{
    if (!Admit(Drone))
        return;
    Collectible& drone = Create("Drone", droneStart, CollectibleBank().DroneTapSound);
    drone.AwayAction = [this](Collectible& leaving) { DroneEnd(leaving); };
    // Each arrival draws the next place, so the drone wanders until its time runs out or a tap
    // sends it home.
    drone.GotToTargetPosition = [this](Collectible& arrived) { arrived.MoveTo(Random::Pick(droneMovements)); };
    drone.MoveTo(Random::Pick(droneMovements));
    Play(CollectibleBank().DroneAppearSound);
}

void MapCollectibleManager::DroneEnd(Collectible& drone)
{
    // MoveTo sets the cruising speed, so RemoveFromScreen has to follow it to give the leaving
    // speed. The new handler ends the wandering, and its last argument lets a tapped drone be
    // heard leaving too.
    drone.MoveTo(droneEnd);
    drone.RemoveFromScreen();
    drone.GotToTargetPosition = [this](Collectible& gone) {
        MapCollectibleAway(gone, CollectibleBank().DroneDisappearSound, true);
    };
}

void MapCollectibleManager::SpawnPrivateJet()
{
    if (!Admit(PrivateJet))
        return;
    Play(CollectibleBank().PlaneAppearSound);
    const bool southWest = Random::Value() > 0.5f;
    const std::vector<Vec2>& route = southWest ? privateJetSWMovements : privateJetNEMovements;
    Collectible& jet =
        Create(southWest ? "PrivateJetSW" : "PrivateJetNE", route.at(0), CollectibleBank().PlaneTapSound);
    // Each list must hold at least a start and an end, as at() throws otherwise.
    Cross(jet, {route.at(0), route.at(1)}, CollectibleBank().PlaneDisappearSound);
}

void MapCollectibleManager::SpawnPaparazzi()
{
    if (Admit(Paparazzi))
        StartRoutine(SendPaparazzo());
}

Routine MapCollectibleManager::SendPaparazzo()
{
    co_await EndOfFrame();
    // A city whose roads lead nowhere has no paparazzi.
    if (paparazziRoutes.empty()) {
        // Admit has already stopped the cooldown, so giving up has to start a new one.
        RestartCycle(Paparazzi, false);
        co_return;
    }
    Play(CollectibleBank().PaparazziOnScooterAppearSound);
    const bool westwards = Random::Value() > 0.5f;
    std::vector<Vec2> corners = paparazziRoutes.at(Random::Range(0, static_cast<int>(paparazziRoutes.size())));
    if (westwards)
        std::ranges::reverse(corners);
    // A corner at 100 becomes 107 going west and 93 going east, so riders in opposite directions
    // pass 14 units apart.
    for (Vec2& corner : corners)
        corner.y += westwards ? KeepRight : -KeepRight;
    const bool downwards = corners.at(1).y < corners.at(0).y;
    Collectible& paparazzo = Create(downwards ? "PaparazziSW" : "PaparazziNE", corners.front(),
                                    CollectibleBank().PaparazziOnScooterTapSound);
    Cross(paparazzo, corners, CollectibleBank().PaparazziOnScooterDisappearSound);
}

void MapCollectibleManager::Cross(Collectible& collectible, const std::vector<Vec2>& route,
                                  const AudioClip& leavingSound)
{
    // Set before Ride, which copies AwayAction as the handler of the last leg. The ride is given
    // as long as the lifetime, so either may end first; both lead to MapCollectibleAway.
    collectible.AwayAction = [this, leavingSound](Collectible& gone) { MapCollectibleAway(gone, leavingSound, false); };
    Ride(collectible, route, SecondsOf(RowOf(collectible.CollectibleType()).value().ActiveTime()));
}

void MapCollectibleManager::Ride(Collectible& collectible, std::vector<Vec2> corners, float seconds)
{
    float length = 0;
    for (std::size_t leg = 1; leg < corners.size(); ++leg)
        length += (corners[leg] - corners[leg - 1]).Length();
    // Each leg gets its share of the time by length, which keeps one speed. For legs of 30, 60 and
    // 10 in 20 seconds, the first takes 20 * 30 / 100 = 6; the next call has 14 seconds for 70 and
    // gives 12, and the last gets 2.
    const float legSeconds = length > 0 ? seconds * (corners[1] - corners[0]).Length() / length : 0;
    // It turns where the road does, not where it noticed that it had passed the corner.
    collectible.GetNode().SetWorldPosition(corners[0]);
    collectible.MoveTo(corners[1], legSeconds);
    if (corners.size() == 2) {
        collectible.GotToTargetPosition = collectible.AwayAction;
        return;
    }
    corners.erase(corners.begin());
    collectible.GotToTargetPosition = [this, corners, left = seconds - legSeconds](Collectible& arrived) {
        Ride(arrived, corners, left);
    };
}

void MapCollectibleManager::SetPaparazziBDActive(bool active)
{
    // Stopping the old stream first keeps two from running at once.
    gathering.Stop();
    if (active)
        gathering = StartRoutine(GatherPaparazzi());
}

Routine MapCollectibleManager::GatherPaparazzi()
{
    while (CurrentModel().GetActiveBrandDeal() == EBrandDealType::PaparazziGathering) {
        co_await Seconds(Random::Range(1.f, 2.f));
        // These pass through Admit as well, so none appears while the city is covered, though the
        // stream keeps trying.
        SpawnPaparazzi();
    }
}

void MapCollectibleManager::SpawnPeacock()
{
    if (!Admit(Peacock))
        return;
    Play(CollectibleBank().PeacockAppearSound);
    Collectible& peacock = Create("Peacock", Random::Pick(peacockStarts), CollectibleBank().PaparazziOnScooterTapSound);
    peacock.AwayAction = [this](Collectible& leaving) { PeacockEnd(leaving); };
    // The appearing clip plays once, and the loop follows when its length has passed. A tapped
    // peacock stays silent, as Collect has stopped its sound.
    peacock.Invoke(CollectibleBank().PeacockAppearSound.Length(), [&peacock] {
        if (!peacock.Collected())
            peacock.PlaySound(CollectibleBank().PeacockLoopSound, true);
    });
}

void MapCollectibleManager::PeacockEnd(Collectible& peacock)
{
    if (!peacock.Collected() && canSpawnOrPlayAudioFx)
        peacock.PlaySound(CollectibleBank().PeacockJumpSound, true);
    peacock.MoveTo(peacockEnd);
    peacock.RemoveFromScreen();
    peacock.GotToTargetPosition = [this](Collectible& gone) {
        gone.StopSound();
        MapCollectibleAway(gone, {}, false);
    };
}

void MapCollectibleManager::Collect(Collectible& collectible, const AudioClip& tapSound)
{
    const ECollectibleType kind = collectible.CollectibleType();
    Log::Info("Collect rewards from map collectible type {}", NameOf(kind));
    LootTablesManager::Instance().CollectLootTableItemBonusForMapCollectible(RowOf(kind).value().LootTableName,
                                                                             collectible.Position(), kind);
    if (VIPManager::Instance().CanShowVipIndicatorForMapCollectible(kind))
        ThankVip(kind, collectible.Position());
    Play(tapSound);
    // A tapped drone still has to fly home and keeps its idle sound; the others fall silent.
    if (kind != Drone)
        collectible.StopSound();
}

void MapCollectibleManager::MapCollectibleAway(Collectible& collectible, const AudioClip& sound, bool alsoWhenTapped)
{
    Log::Info("Map collectible type {} away from map", NameOf(collectible.CollectibleType()));
    // Leaves the list before the node is destroyed, so that muting does not reach a collectible
    // that has gone.
    if (std::erase(collectiblesOnMap, Ref<Collectible>(collectible)) > 0)
        Log::Info("Remove from list {}", collectible.GetNode().name);
    collectible.GetNode().Destroy();
    if (alsoWhenTapped || !collectible.Collected())
        Play(sound);
    RestartCycle(collectible.CollectibleType(), collectible.Collected());
}

void MapCollectibleManager::Play(const AudioClip& sound) const
{
    if (canSpawnOrPlayAudioFx)
        SoundManager::Instance().PlayEfxClip(sound);
}

} // namespace vantor
