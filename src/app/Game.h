#pragma once

#include "app/LaunchOptions.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/window/Window.h"

namespace vantor {

/// The program: a window, and the scene that the options ask for.
class Game {
public:
    enum class EDisplay { Window, OffScreen };

    /// Throws, with a message for the player, when the settings, the data folder or the window cannot be had.
    Game(const LaunchOptions& options, EDisplay display);

    /// Chooses between the editors and the game, for the next `Start`.
    void ChooseScene(bool editor) { sceneTemplate = editor ? "Scenes/Editor" : "Scenes/Game"; }
    /// Builds the scene; throws when its template is faulty.
    void Start();
    /// Tells the scene that the game ends, which saves it, and takes it down.
    void Stop();

    /// Plays in real time until the player quits.
    void Run();
    void Frame(float seconds, bool draw);

private:
    void Draw();

    const char* sceneTemplate = nullptr;
    std::optional<Window> window;
    std::optional<AudioDevice> audio;
    Input input;
    std::optional<Scene> scene;
    Owner subscriptions;
};

} // namespace vantor
