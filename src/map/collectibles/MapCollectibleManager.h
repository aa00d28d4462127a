#pragma once

#include "core/definition/records/WorldRecords.h"
#include "core/startup/ManagerBase.h"
#include "engine/scene/Prefab.h"

#include <map>

namespace vantor {

class AudioClip;
class MapCollectibleBehaviour;

/// On the root of a city's picture: the ways across it that follow its roads, each by its corners. A paparazzo
/// rides one of them, either way.
class PaparazziRoutes final : public Component {
public:
    std::vector<std::vector<Vec2>> routes;

    void Expose(Bindings& bindings) override;
};

/// Sends drones, jets, paparazzi and peacocks across the city once the tutorial is over. Each kind has its own
/// cycle: a cooldown, an appearance, and the next cooldown when it has left.
class MapCollectibleManager final : public ManagerBase, public SceneInstance<MapCollectibleManager> {
public:
    /// One appearance now; while another screen covers the city, a new cooldown instead.
    void SpawnDrone();
    void SpawnPrivateJet();
    void SpawnPaparazzi();
    void SpawnPeacock();

    /// The brand deal's stream of extra paparazzi.
    void SetPaparazziBDActive(bool active);
    void MuteOrUnmuteAllSpawnedCollectibles(bool mute);
    /// With the perks of this moment.
    static std::vector<MapCollectibleData> MapCollectiblesList();

    void Init(bool retry) override;
    void Expose(Bindings& bindings) override;

private:
    using Collectible = MapCollectibleBehaviour;

    static std::optional<MapCollectibleData> RowOf(ECollectibleType kind);

    void SetUp();
    void EnterCity(const Node& art);
    Routine FollowCoveringScreens();
    void ActivateSpawnMapCollectibles();
    void RestartCycle(ECollectibleType kind, bool tapped);
    void Wait(ECollectibleType kind, float seconds);
    void Spawn(ECollectibleType kind);
    /// Whether the kind may appear now; if so, its time is recorded.
    bool Admit(ECollectibleType kind);

    Collectible& Create(const std::string& name, Vec2 start, const AudioClip& tapSound);
    /// From the route's first corner to its last, at one speed, in a lifetime's draw of seconds.
    void Cross(Collectible& collectible, const std::vector<Vec2>& route, const AudioClip& leavingSound);
    void Ride(Collectible& collectible, std::vector<Vec2> corners, float seconds);
    Routine SendPaparazzo();
    Routine GatherPaparazzi();
    void DroneEnd(Collectible& drone);
    void PeacockEnd(Collectible& peacock);
    void Collect(Collectible& collectible, const AudioClip& tapSound);
    void MapCollectibleAway(Collectible& collectible, const AudioClip& sound, bool alsoWhenTapped);
    void Play(const AudioClip& sound) const;

    // Places in the world. The jets' lists are routes: a start, then its end. The paparazzi's come with the city.
    Vec2 droneStart, droneEnd, peacockEnd;
    std::vector<Vec2> droneMovements, peacockStarts;
    std::vector<Vec2> privateJetNEMovements, privateJetSWMovements;
    std::vector<std::vector<Vec2>> paparazziRoutes;

    std::map<std::string, Prefab> templates;
    std::map<ECollectibleType, RoutineHandle> cooldowns;
    std::vector<Ref<Collectible>> collectiblesOnMap;
    RoutineHandle gathering;
    bool canSpawnOrPlayAudioFx = false;
};

} // namespace vantor
