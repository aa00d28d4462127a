/*
 * Records the names of the clips that start while the sound manager prefab runs, and compares that
 * list, in order, with the expected music and ambiences.
 */
#include "engine/audio/AudioSource.h"
#include "ui/InterfaceTest.h"
#include "ui/sound/SoundManager.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::ElementsAre;

class SoundTest : public InterfaceTest {
protected:
    void Start(bool withMapMusic)
    {
        // Subscribing comes before the prefab is built, so a clip that starts during building or
        // Init is recorded too.
        watch = AudioSource::Started.Subscribe([this](const AudioClip& clip) { started.push_back(clip.Name()); });
        auto& sound = Build(R"({"use": "Prefabs/Managers/SoundManager"})").Require<SoundManager>();
        if (!withMapMusic)
            sound.backgroundSounds->MusVelmoraIncBGMElectronic = {};
        sound.Init(false);
        Step(2);
    }

    std::vector<std::string> started;
    Subscription watch;
};

TEST_F(SoundTest, TheMapMusicStartsAgainWhenItEndsAndTakesItsAmbiencesWithIt)
{
    Start(true);
    EXPECT_THAT(started, ElementsAre("background/map_music", "background/city", "background/sea"));
    started.clear();
    // One update as long as the clip carries the music to its end. The list was cleared before, so
    // it shows just the restart.
    scene->Update(AudioClip::Find("background/map_music").Length());
    scene->EndFrame();
    Step(2);
    EXPECT_THAT(started, ElementsAre("background/map_music", "background/city", "background/sea"));
}

TEST_F(SoundTest, WithoutMapMusicTheAmbiencesPlayOn)
{
    Start(false);
    Step(100);
    EXPECT_THAT(started, ElementsAre("background/city", "background/sea"));
}

} // namespace
} // namespace vantor
