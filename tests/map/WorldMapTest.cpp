/*
 * Checks the world map: the curve of a flight path, the arc of the plane, and the change from one
 * city to another. The path and arc tests are plain arithmetic without a game. The others build
 * the game and follow the map and its clouds by the clock.
 */
#include "map/world/CityPresenter.h"
#include "map/world/MapTransitionPresenter.h"
#include "map/world/Plane.h"
#include "model/ModelManager.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace vantor {
namespace {

TEST(GlobalMapPathTest, SharesTimeBetweenSegmentsAndStaysSmoothWhenEdited)
{
    GlobalMapPath path;
    path.AddSegment({5, 0});
    // Each segment gets an equal share of time, so half the time ends at the joint although the
    // second segment is longer.
    EXPECT_EQ(path.GetPositionOnPath(0.5f), (Vec2{1, 0}));
    EXPECT_EQ(path.GetPositionOnPath(1), (Vec2{5, 0}));

    path.MovePoint(3, {1, 2});
    // Moving the joint takes its handles along by the same (0, 2).
    EXPECT_EQ(path[4], (Vec2{1.5f, 2.5f}));
    path.MovePoint(2, {0, 2});
    // The opposite handle turns to stay in line but keeps its distance of 0.707 from the joint at
    // (1, 2).
    EXPECT_NEAR(path[4].x, 1.707f, 0.001f);
    EXPECT_EQ(path[4].y, 2);
}

TEST(PlaneTest, TheArcBulgesUpwardsEitherWayAndStaysOnThePicture)
{
    constexpr Vec2 Picture{2000, 1000};
    EXPECT_EQ(Plane::Arc({0, -500}, {1000, -500}, Picture)[1], (Vec2{400, -250}));
    EXPECT_EQ(Plane::Arc({1000, -500}, {0, -500}, Picture)[1], (Vec2{600, -250}));
    // The bend is 250 above the line, which would be 150 here, so it is cut to the picture's top
    // edge at 0.
    EXPECT_EQ(Plane::Arc({0, -100}, {1000, -100}, Picture)[1], (Vec2{400, 0}));
}

class WorldMapTest : public GameTest {
protected:
    WorldMapTest() { Step(3); }

    // Paths start from the parent of the transition's node, so the map and the clouds can both be
    // reached.
    Node& At(std::string_view path) { return MapTransitionPresenter::Instance().GetNode().Parent()->At(path); }
};

TEST_F(WorldMapTest, ACityShownWithoutAFlightIsCentredUnlockedAndEnteredOnce)
{
    int entered = 0;
    UIManager::Instance().ShowGlobalMap(
        EMap::Paris, [&] { ++entered; }, 1);
    EXPECT_NEAR(At("World/Paris").WorldPosition().Length(), 0, 0.1f);
    Wait(1.4f);
    EXPECT_FALSE(CurrentModel().IsUnlockedCity(EMap::Paris));
    Wait(0.2f);
    EXPECT_TRUE(CurrentModel().IsUnlockedCity(EMap::Paris));

    At("World/Paris").Require<CityPresenter>().ClickOnButton();
    // The second click comes while the first is being carried out and must not enter another city.
    At("World/London").Require<CityPresenter>().ClickOnButton();
    Wait(2.1f);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(At("World").IsActive());
}

TEST_F(WorldMapTest, OnlyTheCloudsThatLeadIntoTheCityEndTheChange)
{
    UIManager& ui = UIManager::Instance();
    const MapTransitionPresenter& clouds = MapTransitionPresenter::Instance();
    const float length = clouds.AppearanceLength() + clouds.DisappearanceLength();
    // Set by hand as if a change of city were under way, to see which clouds clear it.
    ui.IsMapTransitionActive.Set(true);

    ui.ShowClouds();
    EXPECT_TRUE(At("MapTransition/Blocker").IsActive());
    Wait(length + 0.1f);
    EXPECT_FALSE(At("MapTransition/Blocker").IsActive());
    EXPECT_TRUE(ui.IsMapTransitionActive.Value());

    ui.ShowClouds(EFlyingDirection::LeftToRight);
    Wait(length - 0.3f);
    EXPECT_EQ(At("Clouds/Plane").WorldPosition(), At("ToRight").WorldPosition());
    EXPECT_TRUE(ui.IsMapTransitionActive.Value());
    Wait(0.4f);
    EXPECT_FALSE(ui.IsMapTransitionActive.Value());
}

} // namespace
} // namespace vantor
