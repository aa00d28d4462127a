/*
 * Runs small scenes built from JSON and checks the order in which nodes, routines, delayed calls,
 * clips and sounds live and end. A probe component writes its callbacks into a shared diary, which
 * TakeDiary returns and empties, so each check sees only what happened since the last one. Time
 * moves only when a test calls Step, Wait or the scene's Update, which makes frame counts exact.
 * Templates and reloads are tested with files written to a data folder and mounted as resources.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/Files.h"
#include "engine/serial/Resources.h"
#include "support/Probe.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

struct SceneLifeTest : SceneTest {
    // The diary is static, so entries left by an earlier test are thrown away first.
    SceneLifeTest() { Probe::TakeDiary(); }

    void Ship(const std::string& path, std::string_view json)
    {
        ReplaceFile(dataFolder + "/shipped/" + path + ".json", json);
        Resources::Mount(dataFolder + "/shipped");
    }

    Probe& BuildProbe()
    {
        auto& probe = Build(R"({"name": "A", "Probe": {}})").Require<Probe>();
        // The step lets the probe be created and started, and its entries are dropped so that a
        // test begins with an empty diary.
        Step();
        Probe::TakeDiary();
        return probe;
    }
};

Routine Inner(Probe& probe)
{
    co_await Seconds(0.5f);
    probe.Note("inner");
}

Routine Outer(Probe& probe)
{
    probe.Note("first");
    co_await EndOfFrame();
    probe.Note("drawn");
    // Awaiting another routine holds this one until that has finished, and both go on in the same
    // frame.
    co_await Inner(probe);
    probe.Note("last");
}

/// Plays the other node's clip "go" in its next update.
struct Cue final : Component {
    Ref<Node> other;
    bool due = false;

    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(other); }
    void Update() override
    {
        // The flag is cleared as it is read, so each setting of it plays the clip once.
        if (std::exchange(due, false))
            other->Require<Animator>().Play("go");
    }
};

VANTOR_COMPONENT(Cue);

TEST_F(SceneLifeTest, ANodeIsCreatedWhenFirstActiveAndDestroyedAtTheEndOfTheFrame)
{
    const Ref node = Build(R"({"name": "A", "active": false, "Probe": {}, "children": [{"name": "B", "Probe": {}}]})");
    Step();
    // An inactive node holds back its children too, so neither probe has been created yet.
    EXPECT_EQ(Probe::TakeDiary(), "");

    node->SetActive(true);
    Step();
    // Creation and enabling go node by node from the parent down, while the starts wait until all
    // are enabled.
    EXPECT_EQ(Probe::TakeDiary(), "A create, A enable, B create, B enable, A start, B start");

    node->At("B").Destroy();
    node->Destroy();
    node->Destroy();
    // Destroy only marks the node, so the reference holds until the frame ends and a second call
    // adds no second entry. After the step the reference is empty and using it throws.
    EXPECT_TRUE(node);
    Step();
    EXPECT_EQ(Probe::TakeDiary(), "B disable, B destroy, A disable, A destroy");
    EXPECT_THROW(node->Destroy(), std::logic_error);
}

TEST_F(SceneLifeTest, ACallbackThatThrowsDoesNotStopTheOthers)
{
    Build(R"({"name": "A", "Probe": {"throws": true}, "children": [{"name": "B", "Probe": {}}]})").Destroy();
    Step();
    EXPECT_THAT(Probe::TakeDiary(), testing::EndsWith("A destroy, B destroy"));
    EXPECT_TRUE(TakeError("thrown by the probe"));
}

TEST_F(SceneLifeTest, RoutinesNestAndCountScaledTime)
{
    Probe& probe = BuildProbe();
    probe.StartRoutine(Outer(probe));
    // Update alone does not reach the end of the frame, so the routine stays at EndOfFrame and
    // only "first" is written.
    scene->Update(FrameTime);
    EXPECT_EQ(Probe::TakeDiary(), "A first");

    Time::Scale = 0;
    // The end of the first of these frames brings "drawn" and starts the wait of half a second,
    // which gets no nearer while the scale is 0.
    Wait(1);
    Time::Scale = 1;
    // A frame lasts 1/64 s, so half a second is 32 frames: nothing may come after 31, and the next
    // one ends both routines.
    Step(31);
    EXPECT_EQ(Probe::TakeDiary(), "A drawn");
    Step();
    EXPECT_EQ(Probe::TakeDiary(), "A inner, A last");
}

TEST_F(SceneLifeTest, DeactivationStopsRoutinesButOnlyDestructionStopsDelayedCalls)
{
    Probe& probe = BuildProbe();
    probe.StartRoutine(Inner(probe));
    // Calls fall due at 0.5 and 1.5 s, hence two in the first wait. The third, due at 2.5 s, is
    // cancelled by the destruction, and the routine that would have written "inner" at 0.5 s died
    // with the deactivation.
    probe.InvokeRepeating(0.5f, 1, [&] { probe.Note("call"); });
    probe.GetNode().SetActive(false);
    Wait(2);
    probe.GetNode().Destroy();
    Wait(2);
    EXPECT_EQ(Probe::TakeDiary(), "A disable, A call, A call, A destroy");
}

TEST_F(SceneLifeTest, AReloadRebuildsAllButWhatIsKept)
{
    Ship("Tiny", R"({"children": [{"name": "Kept"}, {"name": "Lost"}]})");
    // The odd spelling checks that resource names are found without regard to case.
    scene->Load("tINY");
    const Ref kept = scene->Root().At("Kept");
    const Ref lost = scene->Root().At("Lost");
    scene->KeepAcrossReloads(*kept);
    scene->Reload();
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    // The old node is gone, and what is found here is a new one built under the same name.
    EXPECT_TRUE(scene->Root().Find("Lost"));
}

TEST_F(SceneLifeTest, ATemplateTakesArgumentsOverridesAndTheNearestNodeOfAName)
{
    Ship("Part", R"({"params": {"width": 1, "tag": "x"}, "size": ["$width", 10], "Probe": {"other": "Label"},
                     "children": [{"name": "Label"}, {"name": "Tag_${tag}"}]})");
    const Node& root = Build(R"({"children": [
        {"use": "Part", "Probe": null},
        {"use": "Part", "name": "Second", "args": {"width": 50, "tag": "y"}, "with": {"Label": {"margin": [5, 0, 15, 0]}}}]})");

    EXPECT_FALSE(root.At("Part").Get<Probe>());
    EXPECT_TRUE(root.Find("Second/Tag_y"));
    // Second is 50 by 10 around the origin, from -25 to 25. Margins of 5 on the left and 15 on the
    // right leave -20 to 10 for its label. Both parts have a Label, so this rectangle also shows
    // that the probe was bound to the one in its own part.
    EXPECT_EQ(root.At("Second").Require<Probe>().other->WorldRect(), (Rect{{-20, -5}, {10, 5}}));
}

TEST_F(SceneLifeTest, AFaultyTemplateNamesItsFileAndNodeAndLeavesNothingBehind)
{
    const std::pair<const char*, const char*> faults[] = {
        {R"("Porbe": {})", "Porbe"},
        {R"("postion": [0, 0])", "postion"},
        {R"("Probe": {"others": "."})", "others"},
        {R"("Probe": {"other": "Nobody"})", "Nobody"},
        {R"("Image": {"sprite": "no/such"})", "no/such"},
        {R"("Button": {"onClick": "Explode"})", "Explode"},
        {R"("Button": {"onClick": "Probe.Implode"})", "Implode"},
    };
    for (const auto& [keys, culprit] : faults) {
        const std::string json = std::string(R"({"name": "Top", "children": [{"name": "Bad", )") + keys + "}]}";
        EXPECT_THAT([&] { Build(json); },
                    testing::ThrowsMessage<JsonError>(
                        testing::AllOf(testing::HasSubstr("of the test, node Top/Bad"), testing::HasSubstr(culprit))));
    }
    // Each failed build must have removed the nodes it had already made, Top among them.
    EXPECT_TRUE(scene->Root().Children().empty());

    // A template that uses itself has to be reported, as expanding it would never end.
    Ship("Circle", R"({"use": "Circle"})");
    EXPECT_THROW(Prefab::Load("Circle"), JsonError);
}

TEST_F(SceneLifeTest, AClipPosesFiresEachEventOnceAndLeadsOn)
{
    // The raw string needs its own delimiter, because an event such as "Note(begun)" contains the
    // characters that would end a plain one.
    Node& node = Build(R"json({"name": "A", "Probe": {}, "Animator": {"play": "in", "clips": {
        "in": {"next": "idle", "tracks": {"x": [[0, 0], [1, 64]]}, "events": [[0, "Note(begun)"], [1, "Note(in)"]]},
        "idle": {"length": 1, "loop": true, "on": {"Leave": "out"}, "events": [[0.5, "Note(round)"]]},
        "out": {"tracks": {"opacity": [[0, 1], [0.5, 0, "Step"]]}}}}})json");
    Wait(0.25f);
    EXPECT_EQ(node.Position().x, 16);
    // At 2.75 s in all, the first clip has ended at 1 s and the loop has passed its middle at 1.5
    // and 2.5 s, which makes two rounds. Events at the very start and end of a clip count as well.
    Wait(2.5f);
    EXPECT_THAT(Probe::TakeDiary(), testing::EndsWith("A start, A begun, A in, A round, A round"));

    node.Require<Animator>().Trigger("Leave");
    Wait(0.25f);
    // A Step key holds the earlier value until its time; a straight line would already be at 0.5
    // here.
    EXPECT_EQ(node.opacity, 1);
    Wait(0.25f);
    EXPECT_EQ(node.opacity, 0);
    EXPECT_FALSE(node.Require<Animator>().IsPlaying());
}

// An animator that has ended leaves the frame's updates; played again, it moves in that frame only if its turn is
// still to come.
TEST_F(SceneLifeTest, AnAnimatorPlayedAgainAfterRestingKeepsItsTurnInTheFrame)
{
    const Node& node = Build(R"json({"name": "A", "children": [
        {"name": "Before", "Cue": {"other": "Moved"}},
        {"name": "Moved", "Animator": {"play": "go", "clips": {"go": {"tracks": {"x": [[0, 0], [1, 64]]}}}}},
        {"name": "After", "Cue": {"other": "Moved"}}]})json");
    const Node& moved = node.At("Moved");
    Wait(2);
    EXPECT_EQ(moved.Position().x, 64);

    // After updates later than Moved, whose turn has passed, so the clip shows its start at 0 and
    // moves by 64 / 64 = 1 in the next frame. Before updates earlier, and the same move comes
    // within the frame.
    node.At("After").Require<Cue>().due = true;
    Step();
    EXPECT_EQ(moved.Position().x, 0);
    Step();
    EXPECT_EQ(moved.Position().x, 1);

    Wait(2);
    node.At("Before").Require<Cue>().due = true;
    Step();
    EXPECT_EQ(moved.Position().x, 1);
}

TEST_F(SceneLifeTest, ASoundKeepsTimeWithoutADevice)
{
    auto& source = scene->Root().AddChild("Speaker").Add<AudioSource>();
    source.clip = AudioClip::Find(Resources::ReadJson("Sounds/index.json").Members().at(0).first);
    source.Play();
    source.Pause();
    // Twice the length passes while paused and must not count. After that 0.9 of the clip is still
    // playing and 0.9 + 0.2 = 1.1 is past its end.
    scene->Update(source.clip.Length() * 2);
    source.UnPause();
    scene->Update(source.clip.Length() * 0.9f);
    EXPECT_TRUE(source.IsPlaying());
    scene->Update(source.clip.Length() * 0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace vantor
