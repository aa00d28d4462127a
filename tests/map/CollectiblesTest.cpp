/*
 * Checks when map collectibles appear, how long they stay, what a tap pays and where the paparazzi
 * ride. The tests replace the collectible definitions in the live configuration, step the game
 * frame by frame, and observe the behaviours under the manager's node, the player's model and the
 * log. The ride test also gathers the road network of the city on screen and measures each
 * position against it.
 */
#include "core/definition/ConfigData.h"
#include "core/definition/IConfig.h"
#include "map/MapPresenter.h"
#include "map/collectibles/MapCollectibleBehaviour.h"
#include "map/collectibles/MapCollectibleManager.h"
#include "map/traffic/Crossroad.h"
#include "model/ModelManager.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

#include <set>

namespace vantor {
namespace {

using enum ECollectibleType;

class CollectiblesTest : public GameTest {
protected:
    CollectiblesTest() { Step(3); }

    /// The only kind: it waits 1 s, or 3 s after a tap, and stays for 2 s.
    static void Define(ECollectibleType kind)
    {
        // Each duration is written twice, as equal bounds, so nothing about the timing is left to
        // chance.
        CurrentConfig().Data().mapCollectibles = {{1, 1, 3, 3, 2, 2, kind, "Collectible_Default_Drop"}};
    }

    static auto OnMap()
    {
        return MapCollectibleManager::Instance().GetNode().GetAllInChildren<MapCollectibleBehaviour>();
    }

    // Steps until exactly that many are on the map and gives the time it took, which is 0 if they
    // are there already. It gives up after 20 s, so a caller that ignores the result has to notice
    // the failure by its later checks.
    float SecondsUntilThereAre(std::size_t count)
    {
        float seconds = 0;
        for (; OnMap().size() != count && seconds < 20; seconds += FrameTime)
            Step();
        return seconds;
    }

    auto TimesLogged(std::string_view text) const
    {
        return std::ranges::count_if(messages, [&](const std::string& line) { return line.find(text) != line.npos; });
    }
};

TEST_F(CollectiblesTest, NoneComesInTheTutorialOrBehindADialogue)
{
    Define(Drone);
    Wait(2);
    UIManager::Instance().DialogueVisible.Set(true);
    CurrentModel().IsAfterTutorial.Set(true);
    Wait(1.5f);
    EXPECT_TRUE(CurrentModel().DeltaDNAParam.CollectibleSpawnTime.empty());

    UIManager::Instance().DialogueVisible.Set(false);
    // A blocked arrival is not kept in store: its one-second wait begins again. After 1.5 s behind
    // the dialogue, the next chance is half a second away.
    EXPECT_NEAR(SecondsUntilThereAre(1), 0.5f, 0.1f);
    EXPECT_TRUE(CurrentModel().DeltaDNAParam.CollectibleSpawnTime.contains("Drone"));
}

TEST_F(CollectiblesTest, APaparazzoComesEverySecondOrTwoWhileTheDealLasts)
{
    CurrentModel().TimeBrandDealActiveTo.Set(now.AddSeconds(60));
    CurrentModel().ActiveBrandDealType.Set(EBrandDealType::PaparazziGathering);
    Wait(6.2f);
    // With gaps of one to two seconds, 6.2 s has room for three to six arrivals.
    const std::size_t gathered = OnMap().size();
    EXPECT_TRUE(gathered >= 3 && gathered <= 6) << gathered;

    now = now.AddSeconds(60);
    Wait(6);
    // The deal has run out, but one paparazzo whose wait had already begun may still come.
    EXPECT_LE(OnMap().size(), gathered + 1);
}

/// The stretches of road between neighbouring crossroads of the city on the screen.
std::vector<std::pair<Vec2, Vec2>> Roads()
{
    std::vector<std::pair<Vec2, Vec2>> roads;
    // The neighbours are found by type among the bound fields of each crossroad. A road listed by
    // both of its ends appears twice, which does no harm when only the nearest distance counts.
    for (Crossroad* crossroad : MapPresenter::Instance().GetNode().GetAllInChildren<Crossroad>())
        for (const Field& field : Bindings(*crossroad).fields)
            if (const auto* neighbours = field.As<std::vector<Crossroad::NeighborType>>())
                for (const Crossroad::NeighborType& neighbour : *neighbours)
                    roads.emplace_back(crossroad->GetNode().WorldPosition(),
                                       neighbour.Neighbor->GetNode().WorldPosition());
    return roads;
}

// Projects the point on each road and keeps the smallest distance. The share is clamped so that a
// point beyond an end is measured to that end: for a road from (0, 0) to (10, 0) and the point
// (12, 3), the share 1.2 becomes 1 and the distance is about 3.6. Without roads the result is the
// largest float.
float DistanceToRoads(Vec2 point, const std::vector<std::pair<Vec2, Vec2>>& roads)
{
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [from, to] : roads) {
        const Vec2 along = to - from;
        const Vec2 product = (point - from) * along;
        const float share = std::clamp((product.x + product.y) / (along.x * along.x + along.y * along.y), 0.f, 1.f);
        nearest = std::min(nearest, (from + along * share - point).Length());
    }
    return nearest;
}

TEST_F(CollectiblesTest, PaparazziRideTheRoadsOfEveryCityAndFaceTheirWay)
{
    constexpr Rect InSight{{-1200, -720}, {1200, 365}};
    constexpr float HalfARoad = 20;
    CurrentConfig().Data().mapCollectibles = {{1, 1, 1, 1, 14, 14, Paparazzi, "Collectible_Default_Drop"}};
    for (int city = 0; city <= static_cast<int>(EMap::Texas); ++city) {
        SCOPED_TRACE(NameOf(static_cast<EMap>(city)));
        MapPresenter::Instance().ChangeMapAsset(static_cast<EMap>(city));
        Step(3);
        const auto roads = Roads();
        ASSERT_FALSE(roads.empty());
        // Pairs of seen from behind and moving right, so a city with all four headings fills the
        // set with four entries.
        std::set<std::pair<bool, bool>> looks;
        for (int ride = 0; ride < 8; ++ride) {
            MapCollectibleManager::Instance().SpawnPaparazzi();
            Step(2);
            ASSERT_EQ(OnMap().size(), 1);
            MapCollectibleBehaviour& paparazzo = *OnMap().front();
            const Node& back = *paparazzo.GetNode().Find("Back");
            for (int frame = 0; frame < 1000; ++frame) {
                const Vec2 last = paparazzo.Position();
                // Read before the step, since it is this look that must fit the movement made
                // during the step.
                const bool seenFromBehind = back.IsActive();
                Step();
                // Once it has left, it is gone.
                if (OnMap().size() != 1 || OnMap().front() != &paparazzo)
                    break;
                const Vec2 here = paparazzo.Position();
                // The road is checked only within the visible part of the map.
                if (InSight.Contains(here))
                    ASSERT_LE(DistanceToRoads(here, roads), HalfARoad) << here.x << ", " << here.y;
                // At a corner it turns, and is put back on the corner.
                if (back.IsActive() != seenFromBehind)
                    continue;
                // Moving up the screen shows the back, moving down the front.
                ASSERT_EQ(seenFromBehind, here.y > last.y);
                looks.emplace(seenFromBehind, here.x > last.x);
            }
            // The next ride expects a single paparazzo, so this one must have gone first.
            SecondsUntilThereAre(0);
        }
        EXPECT_EQ(looks.size(), 4) << "Each of the four headings was ridden.";
    }
}

class EachCollectibleTest : public CollectiblesTest, public testing::WithParamInterface<ECollectibleType> {};

TEST_P(EachCollectibleTest, LeavesOncePaysOnceAndWaitsLongerAfterATap)
{
    Define(GetParam());
    CurrentModel().IsAfterTutorial.Set(true);
    SecondsUntilThereAre(1);
    SecondsUntilThereAre(0);
    // The first collectible left untouched, so the short wait of 1 s applies.
    EXPECT_NEAR(SecondsUntilThereAre(1), 1, 0.1f);

    // Halfway through its stay of 2 s, the second one is still there to be tapped.
    Wait(1);
    OnMap().at(0)->OnPointerDown({});
    // The second tap comes before a frame has passed and must not pay again.
    OnMap().at(0)->OnPointerDown({});
    SecondsUntilThereAre(0);
    EXPECT_NEAR(SecondsUntilThereAre(1), 3, 0.1f);
    EXPECT_EQ(TimesLogged("Collect rewards from map collectible"), 1);
    // One line for the collectible that timed out and one for the tapped one; the third has only
    // just arrived.
    EXPECT_EQ(TimesLogged("away from map"), 2);
    EXPECT_TRUE(CurrentModel().DeltaDNAParam.CollectibleLastPickUpTime.contains(NameOf(GetParam())));
}

// The kind's name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Kinds, EachCollectibleTest, testing::Values(Drone, Paparazzi, PrivateJet, Peacock),
                         [](auto info) { return NameOf(info.param); });

} // namespace
} // namespace vantor
