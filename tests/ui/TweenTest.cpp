/*
 * Steps tweens by hand with a fixed frame length and checks how many frames they take, which
 * values they write and where they end. FramesOf runs a routine until it asks for no more, while
 * the rotation test does its own stepping so that it can look halfway. The easing test calls the
 * curves directly with time, start, change and duration.
 */
#include "ui/tween/Tween.h"

#include "engine/base/Time.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::ElementsAre;

/// How many steps ask for another, at eight frames a second.
int FramesOf(Routine tween)
{
    // An eighth is exact in binary, so whole steps add up to durations such as 0.375 without
    // rounding.
    Time::Delta = 0.125f;
    int frames = 0;
    while (tween.Step())
        ++frames;
    return frames;
}

TEST(TweenTest, AValueTweenEndsOnItsExactTarget)
{
    std::vector<float> written;
    FramesOf(Tween::PerformFunction([&](float value) { written.push_back(value); }, 0.f, 8.f, 0.5f));
    // Four frames of 0.125 fill the 0.5 seconds, and the start value is written too, which makes
    // five.
    EXPECT_THAT(written, ElementsAre(0, 2, 4, 6, 8));
}

TEST(TweenTest, CombinatorsTakeTheirFrames)
{
    using namespace Tween;
    const auto nothing = [] {};
    int asked = 0;
    EXPECT_EQ(FramesOf(Chain({})), 0);
    EXPECT_EQ(FramesOf(Chain(Void(nothing), Wait(0), Void(nothing))), 2);
    EXPECT_EQ(FramesOf(Parallel({})), 1);
    // The longer wait decides: 0.625 / 0.125 is 5 steps, and one more makes 6.
    EXPECT_EQ(FramesOf(Parallel(Wait(0.375f), Wait(0.625f))), 6);
    EXPECT_EQ(FramesOf(Stoppable([] { return true; }, Wait(1))), 0);
    EXPECT_EQ(FramesOf(Stoppable([] { return false; }, Wait(0.25f))), 3);
    // The condition holds for the first four asks, and those paused frames add to the 3 of the
    // wait: 4 + 3 = 7.
    EXPECT_EQ(FramesOf(Pauseable([&] { return ++asked <= 4; }, Wait(0.25f))), 7);
    EXPECT_EQ(FramesOf(PerformFunction([](int n) { return n; }, 5, 5)), 1);
    EXPECT_EQ(FramesOf(PerformFunction([](int n) { return n + 1; }, 0, [](int n) { return n < 3; })), 3);
}

TEST(TweenTest, ARotationTurnsTheWayItIsTold)
{
    const auto halfway = [](float from, float to, std::optional<Tweener::RotationMod> way) {
        Node node("Dial");
        node.SetRotation(from);
        Routine turn = Tween::RotateTowardsEuler(node, {0, 0, to}, 1, Easing::Linear, way);
        Time::Delta = 0.5f;
        turn.Step();
        turn.Step();
        return node.Rotation() - from;
    };
    EXPECT_EQ(halfway(350, 10, {}), -170);
    // Half is 190, so the whole turn is 380 degrees, from 350 up to 730, which points the same way
    // as 10.
    EXPECT_EQ(halfway(350, 10, {{.Z = true}}), 190);
    EXPECT_EQ(halfway(10, 350, {{.Z = false}}), -10);
}

TEST(EasingTest, EveryFormRunsFromItsStartToItsEnd)
{
    for (const std::string family :
         {"Expo", "Circ", "Quad", "Sine", "Cubic", "Quart", "Quint", "Elastic", "Bounce", "Back"}) {
        for (const char* form : {"In", "Out", "InOut", "OutIn"}) {
            const EasingFunction ease = Easing::Named(family + form);
            EXPECT_NEAR(ease(0, 3, 1, 2), 3, family == "Elastic" ? 5e-4 : 1e-6) << family << form;
            EXPECT_NEAR(ease(2, 3, 1, 2), 4, 1e-6) << family << form;
        }
    }
    EXPECT_NEAR(Easing::BackOut(0.9f, 0, 10, 1), 10.143, 1e-3);
    EXPECT_NEAR(Easing::BackHalfOut(0.9f, 0, 10, 1), 10.08, 1e-4);
    EXPECT_FLOAT_EQ(Easing::QuadOutIn(0.25f, 0, 1, 1), 0.375f);
    EXPECT_FLOAT_EQ(Easing::BounceOut(0.5f, 0, 1, 1), 0.765625f);
    // BackOut itself gives 10.143 here, as checked above, but Lerp stops at the target.
    EXPECT_EQ(Tween::Lerp(0.f, 10.f, 0.9f, Easing::BackOut), 10);
}

} // namespace
} // namespace vantor
