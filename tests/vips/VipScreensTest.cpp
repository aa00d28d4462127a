/*
 * Drives the VIP popups, the indicator and the bonus and name texts against the test scene. Popups
 * are opened through the hub, given a few steps to appear, and then closed by a button or by
 * hiding them. The tests watch the manager's visibility flags and a counter of finished callbacks,
 * which tells whether the caller of a popup heard back exactly once.
 */
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "vips/PlayerTest.h"
#include "vips/character/NameRule.h"
#include "vips/screens/VipBonusText.h"
#include "vips/screens/VipIndicatorPresenter.h"

namespace vantor {
namespace {

class VipScreensTest : public PlayerTest {
protected:
    static UIManager& Ui() { return UIManager::Instance(); }
    static UIBasicActions& Hub() { return UIBasicActions::Instance(); }

    void Click(std::string_view button)
    {
        // Calls the handler directly, so neither the pointer nor the button's visibility plays a
        // part.
        game->At(button).Require<Button>().onClick();
        Step(2);
    }

    void ForceUnlock()
    {
        Hub().ShowVipsPopupAndForceUnlockNewVip([this] { ++welcomes; });
        Step(3);
    }

    // Counts the callbacks handed to the hub and is not reset within a test, so a second unlock is
    // expected to bring it to 2.
    int welcomes = 0;
};

TEST_F(VipScreensTest, WordsEachBonusAndItsIncrease)
{
    using enum EVIPBonusType;
    using enum BonusData::EWorkinMode;
    // Profit values are factors, so 1.25 reads as +25%, while rewards of 0.5 are a share and read
    // as +50%. An unknown target becomes a question mark. The full text drops the half percent of
    // 0.125, but the increase keeps it in 2.5%.
    const std::vector<std::tuple<BonusData, std::string, std::string>> cases = {
        {{ProfitsForAll, 1.25f, 0.15f}, "All profits +25%", "+15%"},
        {{ProfitsForSpecyficBuildingCategory, 2, 0, 4, WhenAway}, "Spa profits +100% while away", ""},
        {{ProfitsForSpecyficBuildingCategory, 2, 0, 0, WhenPlaying}, "? profits +100% while playing", ""},
        {{CashUpgrades, 0.125f, 0.025f}, "Cash upgrades cost 12% less", "-2.5%"},
        {{MapPickupCooldown, 7.5f, 2, 3}, "Peacock returns 7.5s sooner", "-2s"},
        {{MapPickupRewards, 0.5f, 0, 4}, "? rewards +50%", ""},
        {{RemoveStaffRequirementForSpecyficBuilding, 0, 1, 22}, "Juice Bar is never short of staff", ""},
        {{none}, "", ""},
    };
    for (const auto& [bonus, text, increase] : cases) {
        EXPECT_EQ(PlainText(GetBonusText(bonus)), text);
        EXPECT_EQ(GetIncreaseText(bonus), increase);
    }
}

TEST_F(VipScreensTest, TheForcedUnlockIsAGiftAndReportsOnce)
{
    Cards().Set(BigNumberModel(7, 0));
    ForceUnlock();
    EXPECT_TRUE(Ui().NewVipPopupIsVisible.Value());
    // The forced unlock shows the reveal without opening the book's pages.
    EXPECT_FALSE(game->At("Spread").IsActiveInHierarchy());
    Click("Reveal/Ok");
    EXPECT_EQ(welcomes, 1);
    EXPECT_EQ(Cards().Value(), 7);
    EXPECT_FALSE(CurrentModel().ActivePerks.empty());
    EXPECT_FALSE(Ui().IsActiveAnyPopup.Value());

    ForceUnlock();
    // Closes the reveal without its button, and the callback still has to run, or whoever waits
    // for the welcome would never go on.
    Ui().HideAllPopups();
    EXPECT_FALSE(Ui().NewVipPopupIsVisible.Value());
    EXPECT_EQ(welcomes, 2) << "leaving with the back key counts as a welcome";
}

TEST_F(VipScreensTest, AForcedUnlockWithoutAVipLeavesNothingBehind)
{
    CurrentConfig().Data().tutorialParameters.TutorialVipID = "Nobody";
    ForceUnlock();
    EXPECT_TRUE(TakeError("Cannot find vip Nobody in locked vips list"));
    // No popup is left to click, so the callback has to come without one.
    EXPECT_EQ(welcomes, 1);
    EXPECT_EQ(Cards().Value(), 0);
    EXPECT_FALSE(Ui().NewVipPopupIsVisible.Value());
    EXPECT_FALSE(Ui().IsActiveAnyPopup.Value());
}

TEST_F(VipScreensTest, TheBookOpensDuringAChangeOfCityAndSaysSo)
{
    Ui().IsMapTransitionActive.Set(true);
    Hub().ShowVipsPopup(
        true, [this] { ++welcomes; }, EMap::Texas, EMap::Miami);
    Step(3);
    // The callback runs once the book is open, with no click needed, even though a map transition
    // is marked as active.
    EXPECT_EQ(welcomes, 1);
    EXPECT_TRUE(game->At("Spread").IsActiveInHierarchy());
}

TEST_F(VipScreensTest, AWonVipIsAnnouncedAsNewAndThenAsRaised)
{
    Vips().UnlockNewVipForFree("VIP_03");
    for (const char* header : {"A star is signed!", "A bigger star!"}) {
        Hub().ShowNewVipPopup("VIP_03");
        Step(3);
        EXPECT_EQ(game->At("Header/Title").Require<Text>().Value(), header);
        Click("Reveal/Ok");
        EXPECT_FALSE(Ui().IsActiveAnyPopup.Value());
        // Prepares the next round: the same VIP is now above its first level, so the popup has to
        // use the second header.
        Vips().LevelUpVIP(Vip("VIP_03"), true);
    }
}

TEST_F(VipScreensTest, TheIndicatorDropsASecondRequestAndGivesWayToAPopup)
{
    VipIndicatorPresenter& indicator = VipIndicatorPresenter::Instance();
    indicator.ShowIndicatorForVip({}, "VIP_01", "+1%", false);
    indicator.ShowIndicatorForVip({}, "VIP_02", "+2%", false);
    EXPECT_TRUE(Logged("ShowIndicator for VIP_01"));
    // The first indicator is still showing, so the second request is dropped and not queued.
    EXPECT_FALSE(Logged("ShowIndicator for VIP_02"));
    Hub().ShowVipsPopup();
    Step(3);
    // Opening the book ends the indicator and frees its place for a new request.
    EXPECT_TRUE(indicator.CanShowIndicator());
}

TEST_F(VipScreensTest, ANameIsMeasuredInUtf16AndOnlyItsBadWordsAreMarked)
{
    // Twelve Cyrillic letters are 24 bytes in UTF-8 but 12 units in UTF-16, and they pass. The
    // next name has eleven letters and a star that takes two units, which makes 13 and is too
    // long, although it has just 12 characters.
    EXPECT_TRUE(CheckNameViability("Александрина"));
    EXPECT_FALSE(CheckNameViability("Elevenchars\U0001F31F"));
    // The typed tag is escaped so that it shows as text, and the markup goes around the bad word
    // alone.
    EXPECT_EQ(MarkBadWords("<b> Moron"), EscapeRichText("<b> ") + "<b><color=red>Moron</color></b>");
}

} // namespace
} // namespace vantor
