#pragma once

#include "engine/reactive/Event.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace vantor {

class Input;
class Renderer;

/// The game's resizable window, with its renderer.
class Window {
public:
    /// Throws when no window can be had. One that is off screen needs no display.
    Window(const std::string& title, int width, int height, bool offScreen);
    ~Window();

    /// Raised with true on minimising, and with false on coming back.
    Event<bool> MinimisedChanged;
    /// Closing the window, SIGTERM or SIGINT.
    Event<> CloseRequested;

    /// Reports the devices' events to the input. While minimised, waits a little for one.
    void Poll(Input& input);
    bool IsMinimised() const { return minimised; }

    void SetIcon(std::string_view sprite);
    void KeepScreenAwake(bool awake);

private:
    void Handle(const SDL_Event& event, Input& input);
    void HandleWindowEvent(int kind);
    void FollowTextFocus(const Input& input);
    void Measure();

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<Renderer> renderer;
    /// Real pixels for each of the window's units.
    float pixelRatio = 1;
    bool minimised = false;
};

} // namespace vantor
