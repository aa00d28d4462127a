#pragma once

#include <cstdint>

namespace vantor {

/// Frame time, in seconds. Only `Scale` is the game's to write.
struct Time {
    /// How long the last frame took, times `Scale`.
    static inline float Delta = 0;
    static inline float UnscaledDelta = 0;
    /// Sums of the two above since the program started.
    static inline double Elapsed = 0;
    static inline double UnscaledElapsed = 0;
    static inline std::int64_t Frame = 0;
    /// 0 freezes routines, tweens and effects.
    static inline float Scale = 1;

    static void Advance(float seconds)
    {
        UnscaledDelta = seconds;
        Delta = seconds * Scale;
        UnscaledElapsed += UnscaledDelta;
        Elapsed += Delta;
        ++Frame;
    }
};

} // namespace vantor
