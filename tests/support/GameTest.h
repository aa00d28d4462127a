#pragma once

#include "core/startup/InitGameBehaviour.h"
#include "engine/input/Input.h"
#include "support/SceneTest.h"

namespace vantor {

/// The shipped scene, started for a new player.
class GameTest : public SceneTest {
protected:
    GameTest()
    {
        scene->Load("Scenes/Game");
        for (int frame = 0; frame < 600 && !InitGameBehaviour::AllManagersInitialized.Value(); ++frame)
            Step();
    }

    ~GameTest() override { scene.reset(); }

    Input input;
};

} // namespace vantor
