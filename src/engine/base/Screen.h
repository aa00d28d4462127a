#pragma once

namespace vantor {

/// The window's drawing area in real pixels. Whoever owns the window keeps it up to date.
struct Screen {
    static inline int Width = 1280;
    static inline int Height = 720;
    static inline float Dpi = 96;

    static float Aspect() { return static_cast<float>(Width) / static_cast<float>(Height); }
};

} // namespace vantor
