/*
 * Checks the icons and amounts that fly out when the player collects something. Markers in the
 * scene register themselves as targets, the manager sends icons from a limited pool to them, and a
 * callback counts each landing. Labels for cards are tested apart, by their heights on screen.
 */
#include "engine/text/Text.h"
#include "map/CityTest.h"
#include "map/flyouts/CollectedResource.h"
#include "map/flyouts/CollectedResourceLabel.h"
#include "map/flyouts/CollectedResourcesManager.h"

#include <map>

namespace vantor {
namespace {

class FlyOutsTest : public CityTest {
protected:
    FlyOutsTest()
    {
        // Called once for each fame icon that lands, which makes it the counter for the tests
        // below.
        Manager().FameAnimation = [this] { ++landings; };
    }

    static CollectedResourcesManager& Manager() { return CollectedResourcesManager::Instance(); }

    Node& AddMarker()
    {
        return Build(R"({"position": [300, 500], "CollectedResourceTarget": {"resourceType": "FAME"}})");
    }

    int landings = 0;
};

TEST_F(FlyOutsTest, TheAmountSaysHowManyIconsLand)
{
    AddMarker();
    Step();
    // A plain number sends that many icons, but 12 sends only 5. Text that is not a plain number
    // still sends one, and zero or less sends none.
    for (const auto& [amount, icons] : {std::pair("$", 1), {"1,20 K", 1}, {"3", 3}, {"12", 5}, {"0", 0}, {"-2", 0}}) {
        landings = 0;
        Manager().Collect(ECollectedResource::FAME, amount, {});
        Wait(1.5f);
        EXPECT_EQ(landings, icons) << amount;
    }
}

TEST_F(FlyOutsTest, AFloodIsCutToThePoolWhichThenFillsAgain)
{
    AddMarker();
    Step();
    // Landings add up over both rounds. Of 130 requests made at once 100 land, and reaching 200
    // shows that the icons had returned to the pool.
    for (const int expected : {100, 200}) {
        for (int i = 0; i < 130; ++i)
            Manager().Collect(ECollectedResource::FAME, "1", {});
        Wait(1);
        EXPECT_EQ(landings, expected);
    }
}

TEST_F(FlyOutsTest, IconsLandWhereTheFirstMarkerNowStands)
{
    Node& first = AddMarker();
    AddMarker();
    Step();
    EXPECT_TRUE(Logged("CollectedResourceTarget for type FAME already registered, ignoring."));

    // Moved after it was registered, so the icon must look up the marker's position when it flies
    // and not at registration.
    first.SetPosition({-40, 700});
    Manager().Collect(ECollectedResource::FAME, "1", {});
    Wait(1);
    const Vec2 landed = Manager().GetNode().GetInChildren<CollectedResource>()->GetNode().WorldPosition();
    EXPECT_EQ(landed, first.WorldPosition());
}

TEST_F(FlyOutsTest, AmountsOfCardsThrownFromOnePlaceStackInsteadOfCovering)
{
    Step();
    for (const char* amount : {"1", "2", "3"}) {
        Manager().CollectLabelForCard(amount, {});
        Wait(0.1f);
    }
    Manager().CollectLabelForCard("4", {600, 0});
    Wait(0.3f);

    std::map<std::string, float> heights;
    for (const CollectedResourceLabel* label : Manager().GetNode().GetAllInChildren<CollectedResourceLabel>())
        if (label->GetNode().IsActive())
            heights[label->GetNode().GetInChildren<Text>()->Value()] = label->GetNode().WorldPosition().y;
    ASSERT_EQ(heights.size(), 4);
    EXPECT_GT(heights["+1"] - heights["+2"], WorldUnit);
    EXPECT_GT(heights["+2"] - heights["+3"], WorldUnit);
    // Only the ones that started near it make room.
    EXPECT_LT(heights["+3"] - heights["+4"], WorldUnit);
}

} // namespace
} // namespace vantor
