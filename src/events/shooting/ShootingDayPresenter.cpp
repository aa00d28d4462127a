/*
 * Shows the film set on the map as ready, running or unavailable, and answers taps on it. Clock
 * ticks keep isActive, and ShowAvailability combines it with the availability it is given into the
 * state, from which the animation, indicator, arrow and sound follow. The watchers are attached in
 * Bind once the game is ready. ShowAvailability does nothing while the set is switched off, so
 * OnEnable calls it again.
 */
#include "events/shooting/ShootingDayPresenter.h"

#include "core/startup/InitGameBehaviour.h"
#include "core/time/TimeManager.h"
#include "core/time/TranslatedTimeFormat.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "events/party/PartyTimeManager.h"
#include "events/shooting/ShootingDayManager.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"
#include "tutorial/highlights/TutorialComponent.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"

namespace vantor {
namespace {

struct StateNames {
    /// Leads into the state; its loop has the same name with `LoopSuffix`.
    const char* animation;
    const char* status;
};

// Indexed by `state`, so the order of the entries must match the values of Ready, Running and
// Unavailable.
constexpr StateNames States[] = {
    {"Animacja poziom 2", "NotActive"}, {"Animacja poziom 3", "Active"}, {"Animacja poziom 1", "NotAvailable"}};
// Appended to the name of the lead-in, so "Animacja poziom 2" is followed by "Animacja poziom 2
// AKTYWNY".
constexpr const char* LoopSuffix = " AKTYWNY";
constexpr std::string_view notAvailableLockit = "ERROR_THE_MOVIES_NO_AD";

bool IsMapCovered()
{
    const UIManager& ui = UIManager::Instance();
    return ui.IsTransitionPlaying() || ui.DialogueVisible.Value() ||
           PartyTimeManager::Instance().BackgroundIsVisible.Value();
}

} // namespace

VANTOR_COMPONENT(ShootingDayPresenter);

void ShootingDayPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(animationFree, animationPremium, timeLabel, timer, Indicator, Arrow);
}

void ShootingDayPresenter::Start()
{
    Watch(InitGameBehaviour::WhenReady(), [this] { Bind(); });
}

// The set follows nothing while it is switched off.
void ShootingDayPresenter::OnEnable()
{
    // Before Bind the manager may not be ready, and Bind shows the first state itself.
    if (isBound)
        ShowAvailability(ShootingDayManager::Instance().IsAvaiable.Value());
}

void ShootingDayPresenter::Bind()
{
    isBound = true;
    ShootingDayManager& manager = ShootingDayManager::Instance();
    manager.RegisterPresenter(*this);
    Watch(TimeManager::Instance().Now, [this](DateTime now) { OnTimeChanged(now); });
    Watch(GetNode().Require<TutorialComponent>().IsHidden, [this](bool hidden) {
        ShootingDayManager::Instance().IsTutotiral.Set(!hidden);
        // While the tutorial highlights the set, it looks ready even without a video, unless a
        // boost is running.
        if (!hidden)
            ShowAvailability(true);
    });
    Watch(manager.IsAvaiable, [this](bool available) { ShowAvailability(available); });
    Watch(CurrentModel().SpecialOfferDeliveriesProfitsActive, [this](bool premium) {
        animationFree->GetNode().SetActive(!premium);
        animationPremium->GetNode().SetActive(premium);
        // The look that has just been switched on goes straight to the loop of the current state,
        // without the lead-in.
        LoopState(premium ? *animationPremium : *animationFree);
    });

    const MapModel& map = MapModel::Instance();
    const auto invites = [](bool normalMode, bool buildMode, bool ready) { return normalMode && !buildMode && ready; };
    Watch(CombineLatest(invites, map.IsNormalMode, map.IsInBuildMode, canShowIndicator),
          [this](bool shown) { Indicator->SetActive(shown); });
    // When a lead-in ends, its animator moves on to the matching loop. The reference is captured
    // by value, as the list is gone once this loop ends.
    for (const Ref<Animator>& look : {animationFree, animationPremium})
        Watch(look->Completed, [this, look] { LoopState(*look); });
}

void ShootingDayPresenter::OnTimeChanged(DateTime now)
{
    const TimeSpan left = CurrentModel().ShootingDayExpiredTime - now;
    const bool runs = left > TimeSpan();
    // The exchange stores the new value and returns the old one, so the block runs only when a
    // boost starts or ends. With ticks at 2, 1 and 0 seconds left, only the last one enters it.
    if (std::exchange(isActive, runs) != runs) {
        timer->SetActive(runs);
        ShowAvailability(ShootingDayManager::Instance().IsAvaiable.Value());
    }
    if (runs)
        timeLabel->Set(TranslatedTimeFormat::HMS(left));
}

void ShootingDayPresenter::ShowAvailability(bool available)
{
    if (!IsActiveAndEnabled())
        return;
    // A running boost takes precedence over availability, so losing the video does not change the
    // look. The tap handler therefore checks availability again for that case.
    state = isActive ? Running : available ? Ready : Unavailable;
    for (const Ref<Animator>& look : {animationFree, animationPremium})
        look->PlayOnce(States[state].animation);

    const int confirmations = CurrentModel().ArrowCounterForShootingDay.Value();
    canShowIndicator.Set(state == Ready);
    Arrow->SetActive(state == Ready && confirmations >= 1 && confirmations <= 3);
    // Stops a sound still waiting from an earlier call, so that quick changes neither play it
    // twice nor play it after the set has ceased to be ready.
    readySound.Stop();
    if (state == Ready)
        readySound = StartRoutine(PlayReadySound());
}

void ShootingDayPresenter::LoopState(Animator& look) const
{
    // Leaves a loop that is already playing alone, as starting it again would make it jump to its
    // beginning.
    if (const std::string loop = std::string(States[state].animation) + LoopSuffix; look.Current() != loop)
        look.Loop(loop);
}

Routine ShootingDayPresenter::PlayReadySound()
{
    // Waits two frames before looking at the map, so anything that covers it in the meantime still
    // silences the sound.
    co_await NextFrame();
    co_await NextFrame();
    if (!IsMapCovered())
        PlaySound(ECommonSounds::ShootingDayReadySound);
}

void ShootingDayPresenter::ShowShootingDayPopup()
{
    const MapModel& map = MapModel::Instance();
    if (!isBound || map.IsInUpgradeMode() || map.IsInBuildMode.Value() || map.IsPartyTime.Value())
        return;
    // The tap is reported before availability is checked, so refused taps are counted too. The
    // minutes are negative if the last boost has ended.
    const int minutesLeft = SaturatingCast<int>(ShootingDayManager::TimeLeft().TotalMinutes());
    DeltaDNAManager::RecordEvent("vq_TheMoviesTap",
                                 {{"vq_TheMoviesStatus", States[state].status}, {"vq_TheMoviesTimeLeft", minutesLeft}});

    ShootingDayManager& manager = ShootingDayManager::Instance();
    // Extending needs a video or a connection as much as starting does, so a running boost without
    // availability gets the same error.
    if (state == Unavailable || (state == Running && !manager.IsAvaiable.Value())) {
        UIBasicActions::Instance().ShowHudInformation(GetTextOrReturnKeyFromLockit(notAvailableLockit));
        PlaySound(ECommonSounds::ErrorSound);
        return;
    }
    manager.PointerClick.Set(true);
    PlaySound(ECommonSounds::ShootingDayOpenPopup);
    UIBasicActions::Instance().ShowShootingDayPopup();
}

} // namespace vantor
