#pragma once

#include "engine/base/Math.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneInstance.h"

struct SDL_Renderer;
struct SDL_Window;

namespace vantor {

class Camera;

/// Hands pictures to the graphics device, or to the processor where there is none.
class Renderer final : public SceneInstance<Renderer> {
public:
    /// Throws when nothing can draw to the window.
    explicit Renderer(SDL_Window* window);
    ~Renderer();

    /// The two halves of a picture: the game's own work, and the device's.
    const Painter& Paint(const Camera& camera);
    void Present(Color background);

    /// Waits for textures that are still loading.
    Bitmap Capture(const Camera& camera);

    SDL_Renderer* Device() const { return device; }

private:
    void Submit(Color background);
    void ReleaseStaleTextures() const;

    SDL_Renderer* device = nullptr;
    bool emulated = false;
    Painter painter;
};

} // namespace vantor
