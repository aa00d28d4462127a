#pragma once

#include "core/startup/ManagerBase.h"
#include "engine/audio/AudioSource.h"
#include "ui/sound/SoundBanks.h"

namespace vantor {

class VipSounds;

/// Plays the music with its two ambiences, and short effects on a fixed pool of sources.
class SoundManager final : public ManagerBase, public SceneInstance<SoundManager> {
public:
    static constexpr int EXF_SOURCE_COUNTER = 10;

    /// A bank whose template is missing is empty.
    Ref<CommonSounds> commonSounds;
    Ref<BackgroundSounds> backgroundSounds;
    Ref<CollectibleSounds> collectibleSounds;
    Ref<PartyTimeSounds> partyTimeSounds;
    Ref<VipSounds> vipSounds;
    Ref<FullscreenAnimationSounds> fullScreenAnimationSounds;

    /// Gives the source that plays it; null for an empty clip, and until the game has started.
    AudioSource* PlayEfxClip(const AudioClip& clip, bool loop = false);
    /// Switches at the end of the frame.
    void PlayBackgroundMusic(bool partyTime);

    void Init(bool retry) override;
    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void Update() override;

    AudioSource& GetNext();
    Routine SwitchMusic(bool partyTime);

    EAudioBus SoundsMixerGroup = EAudioBus::Sound;
    Ref<Node> efxSourceContainer;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> backgroundSource1;
    Ref<AudioSource> backgroundSource2;

    /// The one chosen longest ago comes first.
    std::vector<Ref<AudioSource>> efxSources;
    bool isPartyTime = false;
};

/// These play an effect once, and do nothing in a scene without sound.
void PlaySound(ECommonSounds sound);
void PlaySound(EPartyTimeSounds sound);
void PlaySound(EAudioClip sound);

} // namespace vantor
