/*
 * Carries the player's sound choices from the model to the two audio buses. The setters change bus
 * and model together, whereas the notices about ads only set flags that Update acts on later.
 * Silencing for an ad leaves the model untouched, so ApplyChoices can restore the volumes from it.
 */
#include "ui/sound/OptionsManager.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"
#include "ui/BasePopupPresenter.h"

namespace vantor {
namespace {

constexpr float FullDecibels = 0;
// On the decibel scale 0 leaves the level as it is, while -80 reduces the amplitude to a
// ten-thousandth.
constexpr float SilentDecibels = -80;

void SetAudible(EAudioBus bus, bool audible)
{
    AudioBuses::SetVolume(bus, audible ? FullDecibels : SilentDecibels);
}

} // namespace

VANTOR_COMPONENT(OptionsManager);

void OptionsManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Initialized);
    // The model is read only once the game is ready, so the volumes are applied after this manager
    // already counts as initialized.
    Watch(InitGameBehaviour::WhenReady(), [this] {
        ApplyChoices();
        DeltaDNAManager::RecordEvent(
            "vq_Settings",
            {{"vq_DeviceSound", true}, {"vq_MusicOption", MusicPlaying()}, {"vq_SfxOption", SoundsPlaying()}});
    });
}

void OptionsManager::Update()
{
    // The exchange clears the flag as it reads it, so a notice takes effect once. The start has to
    // be handled before the finish: with both set, the buses then end at the player's choices.
    if (std::exchange(adStart, false)) {
        SetAudible(EAudioBus::Music, false);
        SetAudible(EAudioBus::Sound, false);
    }
    if (std::exchange(adfinished, false))
        ApplyChoices();
}

void OptionsManager::ApplyChoices() const
{
    SetAudible(EAudioBus::Sound, SoundsPlaying());
    SetAudible(EAudioBus::Music, MusicPlaying());
}

bool OptionsManager::MusicPlaying() const
{
    return CurrentModel().MusicPlaying;
}

bool OptionsManager::SoundsPlaying() const
{
    return CurrentModel().SoundPlaying;
}

void OptionsManager::SetMusicPlaying(bool playing)
{
    SetAudible(EAudioBus::Music, playing);
    CurrentModel().MusicPlaying = playing;
}

void OptionsManager::SetSoundPlaying(bool playing)
{
    SetAudible(EAudioBus::Sound, playing);
    CurrentModel().SoundPlaying = playing;
}

void OptionsManager::Sync(BasePopupPresenter& sender)
{
    sender.HidePopup();
    ModelManager::Instance().OnSynchronizeButtonClick();
}

} // namespace vantor
