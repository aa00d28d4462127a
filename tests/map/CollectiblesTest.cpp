#include "core/definition/ConfigData.h"
#include "core/definition/IConfig.h"
#include "map/collectibles/MapCollectibleBehaviour.h"
#include "map/collectibles/MapCollectibleManager.h"
#include "model/ModelManager.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace vantor {
namespace {

using enum ECollectibleType;

class CollectiblesTest : public GameTest {
protected:
    CollectiblesTest() { Step(3); }

    /// The only kind: it waits 1 s, or 3 s after a tap, and stays for 2 s.
    static void Define(ECollectibleType kind)
    {
        CurrentConfig().Data().mapCollectibles = {{1, 1, 3, 3, 2, 2, kind, "Collectible_Default_Drop"}};
    }

    static auto OnMap()
    {
        return MapCollectibleManager::Instance().GetNode().GetAllInChildren<MapCollectibleBehaviour>();
    }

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
    EXPECT_NEAR(SecondsUntilThereAre(1), 0.5f, 0.1f);
    EXPECT_TRUE(CurrentModel().DeltaDNAParam.CollectibleSpawnTime.contains("Drone"));
}

TEST_F(CollectiblesTest, APaparazzoComesEverySecondOrTwoWhileTheDealLasts)
{
    CurrentModel().TimeBrandDealActiveTo.Set(now.AddSeconds(60));
    CurrentModel().ActiveBrandDealType.Set(EBrandDealType::PaparazziGathering);
    Wait(6.2f);
    const std::size_t gathered = OnMap().size();
    EXPECT_TRUE(gathered >= 3 && gathered <= 6) << gathered;

    now = now.AddSeconds(60);
    Wait(6);
    EXPECT_LE(OnMap().size(), gathered + 1);
}

class EachCollectibleTest : public CollectiblesTest, public testing::WithParamInterface<ECollectibleType> {};

TEST_P(EachCollectibleTest, LeavesOncePaysOnceAndWaitsLongerAfterATap)
{
    Define(GetParam());
    CurrentModel().IsAfterTutorial.Set(true);
    SecondsUntilThereAre(1);
    SecondsUntilThereAre(0);
    EXPECT_NEAR(SecondsUntilThereAre(1), 1, 0.1f);

    Wait(1);
    OnMap().at(0)->OnPointerDown({});
    OnMap().at(0)->OnPointerDown({});
    SecondsUntilThereAre(0);
    EXPECT_NEAR(SecondsUntilThereAre(1), 3, 0.1f);
    EXPECT_EQ(TimesLogged("Collect rewards from map collectible"), 1);
    EXPECT_EQ(TimesLogged("away from map"), 2);
    EXPECT_TRUE(CurrentModel().DeltaDNAParam.CollectibleLastPickUpTime.contains(NameOf(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachCollectibleTest, testing::Values(Drone, Paparazzi, PrivateJet, Peacock),
                         [](auto info) { return NameOf(info.param); });

} // namespace
} // namespace vantor
