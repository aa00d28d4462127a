#pragma once

#include "engine/animation/Easing.h"

#include <vector>

namespace vantor {

class Json;

/// A number that changes with time. Templates write `[[time, value], [time, value, "BackOut"], …]`, where the name
/// is the easing into that key, or "Step" to hold the value before.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        EasingFunction easing = Easing::Linear;
    };

    /// In the order of time.
    std::vector<Key> keys;

    /// Outside the keys, the nearest one's value; without keys, 0.
    float Evaluate(float time) const;

    /// An easing that jumps at its end.
    static float Step(float t, float b, float c, float d) { return t < d ? b : b + c; }
    /// Reads a key's time and easing, with this value.
    static Key ReadKey(const Json& key, float value);
};

} // namespace vantor
