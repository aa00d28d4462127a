/*
 * Keeps the play state of each source and the shared list of those that play, which the audio
 * device reads to decide what is heard. Each state change goes through Enter, which renews the
 * take and the list together, while Update advances the time and wraps or ends the clip.
 */
#include "engine/audio/AudioSource.h"

#include "engine/base/Time.h"
#include "engine/scene/Bindings.h"

#include <cmath>

namespace vantor {
namespace {

float busDecibels[3] = {};
std::int64_t takes = 0;

} // namespace

void AudioBuses::SetVolume(EAudioBus bus, float decibels)
{
    busDecibels[static_cast<int>(bus)] = decibels;
}

float AudioBuses::Volume(EAudioBus bus)
{
    return busDecibels[static_cast<int>(bus)];
}

VANTOR_COMPONENT(AudioSource);

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(clip, bus, volume, loop, mute, playOnEnable);
}

std::vector<AudioSource*>& AudioSource::Playing()
{
    static std::vector<AudioSource*> playing;
    return playing;
}

void AudioSource::Enter(EState next)
{
    state = next;
    // The number changes even when the state does not, so playing a running source again counts as
    // a new start and the device fades out the old channel.
    take = ++takes;
    // Erasing first keeps a source from being listed twice and moves a restarted one to the end,
    // as the newest.
    std::erase(Playing(), this);
    if (IsPlaying())
        Playing().push_back(this);
}

void AudioSource::Play()
{
    playedClip = clip;
    time = 0;
    Enter(clip && GetNode().IsActiveInHierarchy() ? EState::Playing : EState::Stopped);
    if (IsPlaying())
        Started.Raise(clip);
}

void AudioSource::Stop()
{
    Enter(EState::Stopped);
}

void AudioSource::Pause()
{
    if (IsPlaying())
        Enter(EState::Paused);
}

void AudioSource::UnPause()
{
    if (state == EState::Paused)
        Enter(EState::Playing);
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::Update()
{
    if (!IsPlaying() || (time += Time::UnscaledDelta) < playedClip.Length())
        return;
    // Keeps the overshoot: 2.1 s into a 2 s clip goes on at 0.1 s.
    if (loop)
        time = std::fmod(time, playedClip.Length());
    else
        Stop();
}

float AudioSource::Gain() const
{
    // Every 20 dB is a factor of ten: volume 0.5 on a bus at -20 dB gives 0.05.
    return mute ? 0 : Clamp01(volume * std::pow(10.f, AudioBuses::Volume(bus) / 20));
}

} // namespace vantor
