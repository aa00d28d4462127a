/*
 * Builds a scene with the managers, a camera and a parent for popups, and gives tests short access
 * to the UI singletons. SetUp must finish before these are used; a fixture that overrides it calls
 * this one first and can then add its own nodes under game.
 */
#pragma once

#include "core/startup/InitGameBehaviour.h"
#include "map/MapModel.h"
#include "support/SceneTest.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"

namespace vantor {

/// The interface with the few managers that it needs, and no features behind it.
class InterfaceTest : public SceneTest {
protected:
    void SetUp() override
    {
        // The map model outlives a test, so the mode is reset before the managers start and again
        // in TearDown.
        MapModel::Instance().BackToNormalMode();
        game = Build(R"({"children": [
            {"InitGameBehaviour": {
                "initQueue": [{"ConfigProviderManager": {}}, {"ModelManager": {}}],
                "spawnAlways": ["Prefabs/Map/FlyOuts", {"UIManager": {}}, {"OptionsManager": {}},
                                {"CustomizationManager": {}}, {"ResourcesManager": {}}, {"TimeManager": {}}]}},
            {"Camera": {}, "CameraLayerTool": {}},
            {"name": "Popups", "UIBasicActions": {"parentForPopups": "."}}]})");
        Step(4);
        // A failure here makes GoogleTest skip the test body.
        ASSERT_TRUE(InitGameBehaviour::AllManagersInitialized.Value());
    }

    void TearDown() override { MapModel::Instance().BackToNormalMode(); }

    static UIManager& Ui() { return UIManager::Instance(); }
    static UIBasicActions& Hub() { return UIBasicActions::Instance(); }

    Ref<Node> game;
};

} // namespace vantor
