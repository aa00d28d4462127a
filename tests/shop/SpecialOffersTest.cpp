#include "core/definition/ConfigData.h"
#include "core/definition/IConfig.h"
#include "model/ModelManager.h"
#include "shop/offers/SpecialOffersManager.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using enum ESpecialOfferMainType;

class SpecialOffersTest : public GameTest {
protected:
    SpecialOffersTest()
    {
        std::vector<SpecialOfferData>& offers = CurrentConfig().Data().specialoffersParameters.SpecialOffersData;
        const SpecialOfferData shipped = offers.front();
        const auto offer = [&](int id, ESpecialOfferMainType type, bool welcome) {
            SpecialOfferData data = shipped;
            data.ID = id;
            data.MainOffer.TypeRaw = type;
            data.IsWelcomeOffer = welcome;
            data.IsRepeatable = false;
            return data;
        };
        offers = {offer(1, PartyTime, true), offer(2, ChestAfterAds, false), offer(5, RareChest, false)};
        CurrentModel().IsAfterTutorial.Set(true);
        CurrentModel().IsPlayerAfterBasicCustomization.Set(true);
        UIManager::Instance().SpecialOfferReleased.Raise();
    }

    /// The offer that is open once the current one's time and the cooldown have passed.
    int Next()
    {
        const SpecialOfferData& open = *SpecialOffersManager::Instance().ActualSpecialOffer;
        now = now.AddMinutes(open.DurationInMinutes + CurrentConfig().GetSpecialOffersColdown() + 1);
        Settle();
        return Open();
    }

    /// An offer's popup holds the next one back, so each is closed as it shows.
    void Settle()
    {
        for (int frame = 0; frame < 20; ++frame) {
            UIManager::Instance().HideAllPopups();
            Step();
        }
    }

    static int Open()
    {
        return SpecialOffersManager::Instance().isActiveSpecialOffer ? CurrentModel().SpecialOfferActualID.Value() : 0;
    }
};

// The ids are walked upwards, and a missing id leads back to the first; so an offer beyond a gap never comes.
TEST_F(SpecialOffersTest, OffersTakeTurnsByIdAndABoughtOneDoesNotComeBack)
{
    Settle();
    EXPECT_EQ(Open(), 1);
    std::vector<int> shown;
    for (int turn = 0; turn < 4; ++turn)
        shown.push_back(Next());
    EXPECT_THAT(shown, testing::ElementsAre(2, 1, 2, 1));

    SpecialOffersManager::Instance().BuySpecialOffer();
    EXPECT_EQ(Open(), 0);
    EXPECT_EQ(Next(), 2);
    SpecialOffersManager::Instance().BuySpecialOffer();
    EXPECT_THAT(CurrentModel().SoldSpecialOffers, testing::ElementsAre(1, 2));

    // Nothing is left to offer, and the search ends.
    now = now.AddDays(2);
    Settle();
    EXPECT_EQ(Open(), 0);
}

} // namespace
} // namespace vantor
