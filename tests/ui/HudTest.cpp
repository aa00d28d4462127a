/*
 * Checks that the HUD follows the game's state. The fixture loads the HUD prefab into the running
 * interface; the tests then change the model, the map mode or the popup state and read texts,
 * pictures and visibility back by node path. Changes that need frames are given Step or Wait
 * first, while those expected at once are read directly.
 */
#include "core/definition/IConfig.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "model/ModelManager.h"
#include "ui/InterfaceTest.h"

namespace vantor {
namespace {

class HudTest : public InterfaceTest {
protected:
    void SetUp() override
    {
        InterfaceTest::SetUp();
        hud = Prefab::Load("Prefabs/HUD/Hud").Instantiate(*game);
        Wait(1);
    }

    std::string TextOf(std::string_view node) const { return hud->At(node).Require<Text>().Value(); }
    std::string PictureOf(std::string_view node) const { return hud->At(node).Require<Image>().sprite->name; }
    bool Shows(std::string_view node) const { return hud->At(node).IsActiveInHierarchy(); }

    Ref<Node> hud;
};

TEST_F(HudTest, RisesCountUpAndAreSummedButFallsAreNeither)
{
    IModel& model = CurrentModel();
    // Both currencies start from zero and the labels get time to settle, so the rise that follows
    // is counted from 0.
    model.SoftCurrency.Set({});
    model.HardCurrency.Set(0);
    Wait(1);
    model.SoftCurrency.Set({600, 0});
    model.HardCurrency.Set(64);
    Wait(0.1f);
    // A sixth of the rise is shown by now: 100 of 600, and 10 of 64 with the fraction dropped.
    EXPECT_EQ(TextOf("Cash/Label"), "100");
    EXPECT_EQ(TextOf("Gems/Label"), "10");
    Wait(0.5f);
    EXPECT_EQ(TextOf("Cash/Label"), "600");
    EXPECT_EQ(TextOf("Gems/Label"), "64");

    model.SoftCurrency.Set({5, 0});
    model.HardCurrency.Set(1);
    // A fall shows at once, without a frame in between, and leaves the totals as they were.
    EXPECT_EQ(TextOf("Cash/Label"), "5");
    EXPECT_EQ(model.DeltaDNAParam.TotalSC, 600);
    EXPECT_EQ(model.DeltaDNAParam.TotalHC, 64);
}

TEST_F(HudTest, TheFameGoalMovesOnOnlyWhenFameIsGone)
{
    IModel& model = CurrentModel();
    const BigNumberModel goal = CurrentConfig().GetNextResetValue(1, {});
    model.Clients.Set(goal - BigNumberModel(1, 0));
    Wait(1);
    EXPECT_FALSE(Shows("FameReady"));

    // The counter goes up while fame is still there, so the label must keep the old goal until the
    // clients are back to zero.
    model.ResetCounter += 1;
    model.Clients.Set(goal);
    Wait(1);
    EXPECT_TRUE(Shows("FameReady"));
    EXPECT_EQ(TextOf("ReadyLabel"), goal.ToString() + "/" + goal.ToString());

    model.Clients.Set({});
    Wait(1);
    EXPECT_FALSE(Shows("FameReady"));
    EXPECT_EQ(TextOf("FameBar/Label"), "0/" + CurrentConfig().GetNextResetValue(2, {}).ToString());
}

TEST_F(HudTest, HighlightsFollowTheModeAndTheShopsTab)
{
    // The resting pictures are noted first and compared later, so no sprite name is fixed here.
    const std::string staff = PictureOf("StaffButton");
    const std::string gems = PictureOf("GemsButton");
    MapModel::Instance().ChangeUpgradeMode(EBuildingUpgradeMode::Stuff);
    Ui().ActiveShopPopup.Set(EShopCategory::HardCurrency_SaleBrandDeal);
    Step();
    const std::string highlight = PictureOf("StaffButton");
    EXPECT_NE(highlight, staff);
    EXPECT_NE(PictureOf("GemsButton"), gems);

    MapModel::Instance().ChangeUpgradeMode(EBuildingUpgradeMode::Construction);
    Ui().ActiveShopPopup.Set(EShopCategory::Chests);
    Step();
    EXPECT_EQ(PictureOf("StaffButton"), staff);
    EXPECT_EQ(PictureOf("MakeoverButton"), highlight);
    EXPECT_EQ(PictureOf("GemsButton"), gems);
}

TEST_F(HudTest, AButtonComesBackAfterAPopupUnlessAModeHidesIt)
{
    Ui().ActivePopupsCount.Set(1);
    EXPECT_FALSE(Shows("DailyButton"));
    // The mode changes while the popup still hides the button, so closing the popup must not bring
    // it back.
    MapModel::Instance().ChangeToBuildMode();
    Step();
    Ui().ActivePopupsCount.Set(0);
    EXPECT_FALSE(Shows("DailyButton"));

    MapModel::Instance().BackToNormalMode();
    Wait(1);
    EXPECT_TRUE(Shows("DailyButton"));
    EXPECT_EQ(hud->At("DailyButton").Scale().x, 1);
}

TEST_F(HudTest, BadgesShowCasesAndAShortageOfStaff)
{
    IModel& model = CurrentModel();
    model.VanityCaseLv1Amount.Set(0);
    EXPECT_FALSE(Shows("CasesBadge"));
    model.VanityCaseLv4Amount.Set(1);
    EXPECT_TRUE(Shows("CasesBadge"));

    for (int plot = 0; plot < CurrentConfig().PlotCount(); ++plot)
        model.GetOrCreateMapPlotData(plot).staffLevel.Set(1000);
    // The summary changes after the plots, so whatever is recalculated on it sees their new
    // levels.
    model.SummaryStuffLvl += 1;
    EXPECT_FALSE(Shows("StaffBadge"));
    model.GetOrCreateMapPlotData(11).staffLevel.Set(0);
    model.GetOrCreateMapPlotData(11).constructionLevel.Set(50);
    model.SummaryConstructionLvl += 50;
    EXPECT_TRUE(Shows("StaffBadge"));
}

} // namespace
} // namespace vantor
