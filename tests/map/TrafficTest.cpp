/*
 * Checks that cars follow their roads out of view and that their number keeps to the limit.
 * Spawning, speed and limit are set through static methods of the manager, and the cars are then
 * found under its node. Each city is tried in turn with the same settings.
 */
#include "engine/render/Image.h"
#include "map/MapPresenter.h"
#include "map/traffic/Car.h"
#include "map/traffic/TrafficManager.h"
#include "support/GameTest.h"

#include <set>

namespace vantor {
namespace {

class TrafficTest : public GameTest {
protected:
    static std::vector<Car*> Cars() { return TrafficManager::Instance().GetNode().GetAllInChildren<Car>(); }

    void Enter(EMap city)
    {
        MapPresenter::Instance().ChangeMapAsset(city);
        Step(3);
    }
};

TEST_F(TrafficTest, CarsTurnAndLeaveOutOfSightInEveryCity)
{
    constexpr Rect InSight{{-1200, -720}, {1200, 365}};
    // So long an interval keeps further cars from coming by themselves: the first one and the five
    // spawned by hand make six.
    TrafficManager::SetSpawnVehicleInterval(1e6f, 1e6f);
    TrafficManager::SetVehiclesSpeed(3, 3);
    for (int city = 0; city <= static_cast<int>(EMap::Texas); ++city) {
        SCOPED_TRACE(NameOf(static_cast<EMap>(city)));
        Enter(static_cast<EMap>(city));
        ASSERT_EQ(Cars().size(), 1) << "The last city's cars are gone, and the first of this one has come.";
        for (int more = 0; more < 5; ++more)
            TrafficManager::SpawnVehicleNOW();

        int left = 0;
        for (Car* car : Cars())
            car->Watch(car->CarToRemove, [&left, &InSight, car] {
                EXPECT_FALSE(InSight.Contains(car->Position()));
                ++left;
            });
        // Six cars that never changed their picture or its flip would give six entries, so a
        // seventh proves a turn.
        std::set<std::tuple<const Car*, std::string, bool>> looks;
        for (int frame = 0; frame < 2000 && left < 6; ++frame, Step())
            for (const Car* car : Cars())
                looks.emplace(car, car->GetNode().Require<Image>().sprite->name, car->GetNode().Require<Image>().flipX);
        ASSERT_EQ(left, 6);
        EXPECT_GT(looks.size(), 6) << "No car turned.";
    }
}

TEST_F(TrafficTest, StopsAtTheLimitAndReplacesACarThatLeaves)
{
    TrafficManager::SetSpawnVehicleInterval(0.1f, 0.1f);
    TrafficManager::SetVehiclesLimit(3);
    // One second is ten spawn intervals, far more than three cars need.
    Wait(1);
    ASSERT_EQ(Cars().size(), 3);

    Car& leaving = *Cars().front();
    leaving.DestroyVehicle();
    // Destroying the same car twice must free only one place, so two cars remain.
    leaving.DestroyVehicle();
    Step();
    EXPECT_EQ(Cars().size(), 2);
    Wait(1);
    EXPECT_EQ(Cars().size(), 3);

    TrafficManager::SetVehiclesLimit(5);
    Wait(1);
    EXPECT_EQ(Cars().size(), 5) << "A higher limit lets more in at once.";
}

} // namespace
} // namespace vantor
