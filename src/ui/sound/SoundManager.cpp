/*
 * Creates the banks under its own node, and once the game is ready adds the effect sources and
 * starts the map's music. An effect goes from PlaySound through a bank to PlayEfxClip, which takes
 * a source from the pool. Music goes through PlayBackgroundMusic to a routine that sets the three
 * background sources together. Until the pool is filled, effects are ignored and Update starts no
 * music.
 */
#include "ui/sound/SoundManager.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/scene/Bindings.h"
#include "vips/VipSounds.h"

#include <algorithm>

namespace vantor {
namespace {

template <class Bank>
void LoadBank(Ref<Bank>& bank, Node& parent, const std::string& name)
{
    const std::string path = "Prefabs/SoundsPrefabs/" + name;
    // Without a template an empty bank is added, so the reference is set either way and lookups
    // find empty clips.
    bank = Prefab::Exists(path) ? Prefab::Load(path).Instantiate<Bank>(parent) : parent.AddChild(name).Add<Bank>();
}

void PlayOn(AudioSource& source, const AudioClip& clip)
{
    source.clip = clip;
    source.Play();
}

} // namespace

VANTOR_COMPONENT(SoundManager);

void SoundManager::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(SoundsMixerGroup, efxSourceContainer, musicSource, backgroundSource1, backgroundSource2);
}

void SoundManager::OnCreate()
{
    LoadBank(commonSounds, GetNode(), "CommonAudio");
    LoadBank(backgroundSounds, GetNode(), "BackgroundAudio");
    LoadBank(collectibleSounds, GetNode(), "CollectibleAudio");
    LoadBank(partyTimeSounds, GetNode(), "PartyTimeAudio");
    LoadBank(vipSounds, GetNode(), "VipAudio");
    LoadBank(fullScreenAnimationSounds, GetNode(), "FullScreenAnimationSounds");
}

void SoundManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Initialized);
    Watch(InitGameBehaviour::WhenReady(), [this] {
        for (int i = 0; i < EXF_SOURCE_COUNTER; ++i)
            efxSources.emplace_back(efxSourceContainer->Add<AudioSource>())->bus = SoundsMixerGroup;
        PlayBackgroundMusic(false);
    });
}

// The map's music does not loop: it starts again, and takes its ambiences with it. Without a clip it never plays, and
// the ambiences play on.
void SoundManager::Update()
{
    // A party's music loops and needs no restart. Without the test for a clip, a map with no music
    // would start the routine in each frame, and the ambiences would begin again every time.
    if (!efxSources.empty() && !isPartyTime && !musicSource->IsPlaying() && backgroundSounds->GetMusic())
        PlayBackgroundMusic(false);
}

AudioSource& SoundManager::GetNext()
{
    auto chosen = std::ranges::find_if(efxSources, [](const auto& source) { return !source->IsPlaying(); });
    // With every source busy the first one is taken, and the effect it was playing is cut off.
    if (chosen == efxSources.end())
        chosen = efxSources.begin();
    // Moves the chosen source to the end and keeps the order of the others: if B is chosen from A
    // B C D, the result is A C D B. The front thus remains the one chosen longest ago.
    std::rotate(chosen, chosen + 1, efxSources.end());
    return *efxSources.back();
}

AudioSource* SoundManager::PlayEfxClip(const AudioClip& clip, bool loop)
{
    if (!clip || efxSources.empty())
        return nullptr;
    AudioSource& source = GetNext();
    // Sources are reused, so the setting left by an earlier effect has to be overwritten.
    source.loop = loop;
    PlayOn(source, clip);
    return &source;
}

void SoundManager::PlayBackgroundMusic(bool partyTime)
{
    StartRoutine(SwitchMusic(partyTime));
}

Routine SoundManager::SwitchMusic(bool partyTime)
{
    co_await EndOfFrame();
    // Checked after the wait, so a second request in the same frame for the same music finds it
    // already playing and does not start it over.
    if (partyTime == isPartyTime && musicSource->IsPlaying())
        co_return;
    // Only a party's music loops. The map's has to end, as Update takes that as the sign to
    // restart it with its ambiences.
    musicSource->loop = isPartyTime = partyTime;
    const PartyTimeSounds& party = *partyTimeSounds;
    const BackgroundSounds& map = *backgroundSounds;
    PlayOn(*musicSource, partyTime ? party.MusVelmoraIncPartyTime : map.GetMusic());
    PlayOn(*backgroundSource1, partyTime ? party.AMBAmbientCrowdSound : map.AMBAmbientSoundsOnTheMap);
    PlayOn(*backgroundSource2, partyTime ? party.PhotoFlashSound : map.SfxSeaWaveSounds);
}

void PlaySound(ECommonSounds sound)
{
    if (SoundManager* manager = SoundManager::FindInstance())
        manager->PlayEfxClip(manager->commonSounds->GetSound(sound));
}

void PlaySound(EPartyTimeSounds sound)
{
    if (SoundManager* manager = SoundManager::FindInstance())
        manager->PlayEfxClip(manager->partyTimeSounds->GetSound(sound));
}

void PlaySound(EAudioClip sound)
{
    // None leads to an empty clip, which PlayEfxClip ignores.
    if (SoundManager* manager = SoundManager::FindInstance())
        manager->PlayEfxClip(manager->fullScreenAnimationSounds->Get(sound));
}

} // namespace vantor
