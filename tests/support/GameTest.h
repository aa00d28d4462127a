#pragma once

#include "core/startup/InitGameBehaviour.h"
#include "engine/input/Input.h"
#include "platform/storage/Settings.h"
#include "support/SceneTest.h"

namespace vantor {

/// The shipped scene, started for a new player; a developer's has the console.
class GameTest : public SceneTest {
protected:
    explicit GameTest(bool developer = false)
    {
        Settings::Apply(Json::Object({{"developer", developer}}));
        scene->Load("Scenes/Game");
        for (int frame = 0; frame < 600 && !InitGameBehaviour::AllManagersInitialized.Value(); ++frame)
            Step();
    }

    ~GameTest() override { scene.reset(); }

    Input input;
};

} // namespace vantor
