#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace vantor {

/// An empty scene with an empty data folder, the shipped settings, a fixed seed and a clock that the test moves.
/// An error in the log that the test does not take fails it.
class SceneTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.f / 64;

    SceneTest();
    ~SceneTest() override;

    /// Background work ends between frames, so it takes no game time.
    void Step(int frames = 1);
    void Wait(float seconds) { Step(static_cast<int>(seconds / FrameTime)); }

    /// Builds a template, given as JSON text, under the root.
    Node& Build(std::string_view json);
    /// Quits the scene and starts an empty one on the same data folder.
    void Restart();

    /// Tells whether an error with this text was logged, and excuses it.
    bool TakeError(std::string_view text);
    bool Logged(std::string_view text) const;

    DateTime now = DateTime::Of(2030, 1, 7, 12);
    std::string dataFolder;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::optional<Scene> scene;

private:
    Subscription logWatch;
};

} // namespace vantor
