/*
 * Builds small node trees from JSON and checks the flash animation and two components that set a
 * node's size, one from the aspect ratio and one from its parent.
 */
#include "support/SceneTest.h"
#include "ui/effects/FlashAnimationComponent.h"

namespace vantor {

namespace {

using EffectsTest = SceneTest;

TEST_F(EffectsTest, AFlashHiddenMidwayCanGoOffAgain)
{
    Node& node = Build(R"({"FlashAnimationComponent": {}})");
    node.Require<FlashAnimationComponent>().Flash(1);
    node.SetActive(false);
    node.SetActive(true);
    node.Require<FlashAnimationComponent>().Flash(1);
    Wait(0.2f);
    EXPECT_GT(node.opacity, 0);
    Wait(0.5f);
    EXPECT_EQ(node.Scale().x, 0);
}

TEST_F(EffectsTest, TheLastOfTheNearestAspectsIsLaidOut)
{
    // Two entries are equally near, and the later one sets the height to 2; the width stays at 10.
    const Node& node = Build(R"({"size": [10, 20], "SizeDependsByAspectRatio": {"Type": "Height", "sizes": [
        {"AspectRatio": 1.78, "Size": 1}, {"AspectRatio": 1.78, "Size": 2}, {"AspectRatio": 2.17, "Size": 3}]}})");
    EXPECT_EQ(node.Size(), (Vec2{10, 2}));
}

TEST_F(EffectsTest, AShareOfAParentStretchedByItsAnchorsIsKeptEveryFrame)
{
    Node& root = Build(R"({"size": [400, 200], "children": [
        {"name": "Stretched", "anchor": "fill", "size": [-100, 0], "children": [{"name": "Share", "PercentageSize":
            {"WidthPercentage": 0.5, "HeightPercentage": 0.25, "minSize": [0, 60], "maxSize": [120, 1000]}}]}]})");
    Node& share = root.At("Stretched/Share");
    Step();
    // The parent is 400 - 100 = 300 wide and 200 high. Half of 300 is 150, cut to 120; a quarter
    // of 200 is 50, raised to 60.
    EXPECT_EQ(share.Size(), (Vec2{120, 60})) << "within its limits";

    share.SetSize({5, 5});
    Step();
    EXPECT_EQ(share.Size(), (Vec2{120, 60}));
    root.SetSize({200, 400});
    Step();
    // The parent is now 100 by 400, so 50 and 100 lie within the limits.
    EXPECT_EQ(share.Size(), (Vec2{50, 100}));
}

} // namespace

} // namespace vantor
