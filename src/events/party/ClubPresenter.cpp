/*
 * Keeps the club on the map in step with whether a party can be started, and opens the party when
 * it is tapped. Once the game is ready, Bind subscribes to the party and map states and requests
 * the art. Each change then leads to OnPartyModeChanged, which sets the animation, the indicator
 * and the sound together.
 */
#include "events/party/ClubPresenter.h"

#include "core/startup/InitGameBehaviour.h"
#include "core/time/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "events/party/PartyTimeManager.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"
#include "ui/UIBasicActions.h"
#include "ui/art/ResourcesManager.h"
#include "ui/sound/SoundManager.h"

namespace vantor {
namespace {

bool IsMapBeingEdited()
{
    return MapModel::Instance().IsInUpgradeMode() || MapModel::Instance().IsInBuildMode.Value();
}

} // namespace

VANTOR_COMPONENT(ClubPresenter);

void ClubPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(rootforClub, indicator);
}

void ClubPresenter::Start()
{
    Watch(InitGameBehaviour::WhenReady(), [this] { Bind(); });
}

// The club follows nothing while it is switched off.
void ClubPresenter::OnEnable()
{
    // OnEnable can come before Bind, when there is nothing to catch up with yet; Bind sets the
    // flag.
    if (isBound)
        OnPartyModeChanged(true);
}

void ClubPresenter::Bind()
{
    isBound = true;
    PartyTimeManager::Instance().RegisterClubPresenter(*this);
    Watch(PartyTimeManager::Instance().IsPartyTimeAvaiable, [this] { OnPartyModeChanged(true); });
    // Entering or leaving an edit mode only affects the indicator's visibility, so these refreshes
    // ask for no sound.
    Watch(MapModel::Instance().CurrentUpgradeMode, [this] { OnPartyModeChanged(false); });
    Watch(MapModel::Instance().IsInBuildMode, [this] { OnPartyModeChanged(false); });
    // The art may arrive after the first refreshes, which is why OnPartyModeChanged checks the
    // animation before using it.
    ResourcesManager::Instance().LoadBuildingImageWrapper("map_club", 1,
                                                          Guard([this](const Prefab& art) { OnBuildingChange(art); }));
}

void ClubPresenter::OnBuildingChange(const Prefab& art)
{
    if (!art)
        return;
    // Old art goes first, so a repeated delivery replaces the club instead of stacking a second
    // one on it.
    rootforClub->DestroyChildren();
    animation = art.Instantiate(*rootforClub).Get<Animator>();
    OnPartyModeChanged(true);
}

void ClubPresenter::OnPartyModeChanged(bool playSound)
{
    // A change that arrives while the club is off is dropped here, and OnEnable reads the current
    // state later.
    if (!IsActiveAndEnabled())
        return;
    isPartyTime = PartyTimeManager::Instance().IsPartyTimeAvaiable.Value();
    if (animation)
        animation->Loop(isPartyTime ? "active" : "inactive");
    indicator->SetActive(isPartyTime && !IsMapBeingEdited());
    if (!isPartyTime)
        return;
    CurrentModel().DeltaDNAParam.PartyTimeActivationTime = TimeManager::GetNow();
    // The routine waits until the end of the frame, so several refreshes within one frame start
    // the sound just once.
    if (playSound && !sound.IsRunning())
        sound = StartRoutine(PlayActivatingSound());
}

Routine ClubPresenter::PlayActivatingSound()
{
    co_await EndOfFrame();
    PlaySound(ECommonSounds::ClubActivatingSound);
}

void ClubPresenter::ShowPartyTimePopup()
{
    // Recorded before the check below, so taps on an unlit club are counted too, with their
    // status.
    DeltaDNAManager::RecordEvent("vq_PartyTimeTap", Json::Object({{"vq_PartyTimeStatus", isPartyTime}}));
    if (!isPartyTime || IsMapBeingEdited())
        return;
    UIBasicActions::Instance().StartParty();
    PlaySound(ECommonSounds::PartyTimePopupSound);
}

} // namespace vantor
