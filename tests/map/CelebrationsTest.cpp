/*
 * Checks that a level celebration gives the screen back even when the building has no picture to
 * show, and that the failure is reported.
 */
#include "core/definition/ConfigData.h"
#include "core/definition/ConfigProviderManager.h"
#include "model/ModelManager.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace vantor {
namespace {

using CelebrationsTest = GameTest;

TEST_F(CelebrationsTest, ABuildingWithoutArtStillLetsTheScreenGo)
{
    ConfigData document = CurrentConfig().Data();
    // No art goes by this ID, so the celebration starts, fails to find its picture and must still
    // end by itself.
    document.buildings[5].ID = "never_drawn";
    ConfigProviderManager::Instance().Config().SetData(document);

    CurrentModel().GetBuildingLevelData(document.buildings[5].TemplateID).Level.Set(2);
    Wait(1);
    EXPECT_TRUE(UIManager::Instance().IsActiveFullscreenAnimation.Value());
    Wait(4);
    EXPECT_FALSE(UIManager::Instance().IsActiveFullscreenAnimation.Value());
    EXPECT_TRUE(TakeError("never_drawn"));
}

} // namespace
} // namespace vantor
