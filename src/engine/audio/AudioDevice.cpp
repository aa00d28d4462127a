#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Worker.h"
#include "engine/serial/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <vector>

namespace vantor {
namespace {

constexpr int Channels = 24;
constexpr int FadeMilliseconds = 40;
/// Longer clips are music: streamed, and only the newest is heard. Shorter ones are decoded once and kept.
constexpr float LongestDecoded = 45;

std::string FileOf(const AudioClip& clip)
{
    return Resources::FileOf("Sounds/" + clip.Name() + ".ogg").value_or("");
}

} // namespace

/// A music file that the decoder opens. The main thread starts it once it is open, or frees it once it is not wanted.
struct OpenedMusic {
    std::int64_t take = 0;
    std::atomic<Mix_Music*> music = nullptr;
    std::atomic<bool> open = false;
    bool started = false;
};

struct AudioDevice::State {
    std::map<std::string, std::atomic<Mix_Chunk*>> chunks;
    std::array<std::int64_t, Channels> channelTakes{};
    std::shared_ptr<OpenedMusic> music;
    std::vector<std::shared_ptr<OpenedMusic>> dropped;
    /// Every file is opened here: the mixer sets up its decoders on first use, and that is not safe on two threads.
    std::optional<Worker> decoder{std::in_place};

    /// Null until it has been decoded.
    Mix_Chunk* ChunkOf(const AudioClip& clip)
    {
        const auto [entry, added] = chunks.try_emplace(clip.Name(), nullptr);
        if (added)
            decoder->Run([&slot = entry->second, file = FileOf(clip)] { slot = Mix_LoadWAV(file.c_str()); });
        return entry->second;
    }

    void Open(const AudioSource& source)
    {
        music = std::make_shared<OpenedMusic>();
        music->take = source.take;
        decoder->Run([opened = music, file = FileOf(source.playedClip)] {
            opened->music = Mix_LoadMUS(file.c_str());
            opened->open = true;
        });
    }

    /// Frees what has been opened and is no longer wanted. With `all`, once the decoder has stopped, everything.
    void FreeDropped(bool all = false)
    {
        if (all && music)
            dropped.push_back(std::move(music));
        std::erase_if(dropped, [all](const std::shared_ptr<OpenedMusic>& opened) {
            if (!all && !opened->open)
                return false;
            Mix_FreeMusic(opened->music);
            return true;
        });
    }
};

AudioDevice::AudioDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(Channels);
    state = std::make_unique<State>();
}

AudioDevice::~AudioDevice()
{
    if (!state)
        return;
    state->decoder.reset();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    state->FreeDropped(true);
    for (const auto& entry : state->chunks)
        Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
}

void AudioDevice::Update()
{
    if (!state)
        return;
    const auto& playing = AudioSource::Playing();
    for (int channel = 0; channel < Channels; ++channel)
        if (auto& take = state->channelTakes[channel]; take && !std::ranges::count(playing, take, &AudioSource::take)) {
            Mix_FadeOutChannel(channel, FadeMilliseconds);
            take = 0;
        }

    const AudioSource* music = nullptr;
    for (const AudioSource* source : playing) {
        if (source->playedClip.Length() > LongestDecoded)
            music = source;
        else
            Mix(*source);
    }
    Stream(music);
}

void AudioDevice::Mix(const AudioSource& source)
{
    auto& takes = state->channelTakes;
    const int volume = static_cast<int>(source.Gain() * MIX_MAX_VOLUME);
    if (const auto found = std::ranges::find(takes, source.take); found != takes.end()) {
        Mix_Volume(static_cast<int>(found - takes.begin()), volume);
        return;
    }
    Mix_Chunk* chunk = state->ChunkOf(source.playedClip);
    for (int channel = 0; chunk && channel < Channels; ++channel) {
        if (!takes[channel] && !Mix_Playing(channel)) {
            takes[channel] = source.take;
            Mix_Volume(channel, volume);
            Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0);
            return;
        }
    }
}

void AudioDevice::Stream(const AudioSource* source)
{
    const std::int64_t take = source ? source->take : 0;
    if (const auto& wanted = state->music; (wanted ? wanted->take : 0) != take) {
        if (wanted) {
            Mix_HaltMusic();
            state->dropped.push_back(std::exchange(state->music, nullptr));
        }
        if (source)
            state->Open(*source);
    }
    state->FreeDropped();
    if (!source)
        return;
    Mix_VolumeMusic(static_cast<int>(source->Gain() * MIX_MAX_VOLUME));
    // It starts where the source has got to while the file was opening.
    if (OpenedMusic& music = *state->music; music.open && !std::exchange(music.started, true) && music.music)
        Mix_FadeInMusicPos(music.music, source->loop ? -1 : 0, FadeMilliseconds, source->time);
}

void AudioDevice::SetPaused(bool paused)
{
    if (!state)
        return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

} // namespace vantor
