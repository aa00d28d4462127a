/*
 * Drives the tappable area, the animated button, the sprite lookup and the sound options through
 * the interface fixture. Where a node is needed, the test builds it from JSON and calls its
 * pointer handlers directly. Step and Wait then run the frames in which repeats, animations and
 * volumes move on, and counters filled by event subscriptions show what fired.
 */
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/widgets/Button.h"
#include "shop/ELootTableItemType.h"
#include "ui/InterfaceTest.h"
#include "ui/controls/AnimatedButton.h"
#include "ui/controls/CommonSprite.h"
#include "ui/controls/TappableComponent.h"
#include "ui/sound/OptionsManager.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using ControlsTest = InterfaceTest;

TEST_F(ControlsTest, AHoldRepeatsEverFaster)
{
    auto& area = Build(R"({"TappableComponent": {}})").Require<TappableComponent>();
    // The pointer is reported at the start of a frame, before its updates, so the press falls in frame 0.
    int frame = 0;
    std::vector<int> frames;
    const Subscription watch = area.PinnedEvent.Subscribe([&] { frames.push_back(frame); });
    const PointerEvent finger{.isMouse = false, .pressed = true};
    const auto hold = [&](int length) {
        // Both are reset for each hold, since the subscription stamps an event with the current
        // value of frame.
        frames.clear();
        frame = 0;
        area.OnPointerEnter(finger);
        area.OnPointerDown(finger);
        for (; frame < length; ++frame)
            Step();
        area.OnPointerUp(finger);
    };
    // Once the shortest interval is reached it repeats: the gaps are 26, 22, 15, 8, 4 and again 4
    // frames.
    hold(80);
    // 0.4, 0.33, 0.22, 0.11 and 0.05 seconds, each rounded up to whole frames.
    EXPECT_THAT(frames, testing::ElementsAre(0, 26, 48, 63, 71, 75, 79));
    // A new press starts over at the longest interval; at the faster pace more repeats would fit
    // into 30 frames.
    hold(30);
    EXPECT_THAT(frames, testing::ElementsAre(0, 26));
}

TEST_F(ControlsTest, AHoldEndsForGood)
{
    auto& area = Build(R"({"TappableComponent": {}})").Require<TappableComponent>();
    int fired = 0;
    const Subscription watch = area.PinnedEvent.Subscribe([&] { ++fired; });
    const std::function<void()> endings[] = {
        [&] { area.OnPointerUp({}); },
        [&] { area.OnPointerExit({}); },
        [] { MapModel::Instance().ChangeUpgradeMode(EBuildingUpgradeMode::Stuff); },
        [&] {
            area.GetNode().SetActive(false);
            area.GetNode().SetActive(true);
        },
    };
    // Each ending comes at 0.38 s, just before the first repeat is due at 0.4 s, so only the press
    // has fired. The second that follows would reveal a repeat that was not cancelled.
    for (const auto& end : endings) {
        fired = 0;
        area.OnPointerEnter({});
        area.OnPointerDown({.pressed = true});
        Wait(0.38f);
        end();
        Wait(1);
        EXPECT_EQ(fired, 1);
    }
}

TEST_F(ControlsTest, AnAnimatedButtonFiresOnceAndSurvivesBeingHidden)
{
    Node& tile = Build(R"({"use": "Kit/Tile", "AnimatedButton": {"InvokeWhenAnimationEnded": true}})");
    int clicks = 0;
    const Subscription watch = tile.Require<AnimatedButton>().Clicked.Subscribe([&] { ++clicks; });
    const auto tap = [&] { tile.Require<Button>().OnPointerClick({}); };

    tap();
    Step(2);
    // Hiding the tile in mid-animation drops the pending click and must leave it at full size.
    tile.SetActive(false);
    tile.SetActive(true);
    EXPECT_EQ(tile.Scale().x, 1);

    tap();
    Step(2);
    // A tap during the animation adds no click of its own.
    tap();
    EXPECT_EQ(clicks, 0);
    Wait(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ARewardWithoutAPictureWarns)
{
    EXPECT_TRUE(CommonSprite::For(ELootTableItemType::SC));
    EXPECT_FALSE(CommonSprite::For(ELootTableItemType::VIP));
    EXPECT_TRUE(Logged("Trying to get CommonSprite 'For' ELootTableItemType.VIP which was not specified."));
}

TEST_F(ControlsTest, AVideoSilencesTheGameAndGivesThePlayersChoicesBack)
{
    OptionsManager& options = OptionsManager::Instance();
    // Music is off before the video, so only the sound bus may return to 0 afterwards.
    options.SetMusicPlaying(false);
    options.HandleAdStart();
    Step();
    EXPECT_EQ(AudioBuses::Volume(EAudioBus::Sound), -80);
    options.HandleAdFinished();
    Step();
    EXPECT_EQ(AudioBuses::Volume(EAudioBus::Sound), 0);
    EXPECT_EQ(AudioBuses::Volume(EAudioBus::Music), -80);
    options.SetMusicPlaying(true);
}

} // namespace
} // namespace vantor
