#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Enum.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace vantor {

/// What plays on no bus is heard whatever the buses' volumes.
VANTOR_ENUM(EAudioBus, None, Music, Sound);

namespace AudioBuses {
/// 0 dB is full, and -80 dB silent.
void SetVolume(EAudioBus bus, float decibels);
float Volume(EAudioBus bus);
} // namespace AudioBuses

/// Plays one clip at a time. It keeps time by the frame clock, so it behaves the same with no sound device.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    AudioClip clip;
    EAudioBus bus = EAudioBus::Sound;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    /// From the start. Nothing plays while the node is inactive.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return state == EState::Playing; }
    float PlayedTime() const { return time; }

    /// Raised whenever any source starts a clip.
    static inline Event<AudioClip> Started;

    void Expose(Bindings& bindings) override;

private:
    friend class AudioDevice;
    enum class EState { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void Enter(EState next);
    float Gain() const;

    /// The sources that play, oldest first.
    static std::vector<AudioSource*>& Playing();

    EState state = EState::Stopped;
    AudioClip playedClip;
    float time = 0;
    /// Tells each start and resumption from every other.
    std::int64_t take = 0;
};

} // namespace vantor
