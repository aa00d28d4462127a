/*
 * Reads keyframes from JSON and gives the number between them. Evaluate finds the first key after
 * the time and eases into it from the key before; ReadKey takes the value from its caller, so that
 * tracks of other types can pass indices.
 */
#include "engine/animation/Curve.h"

#include "engine/scene/Bindings.h"

#include <algorithm>

namespace vantor {

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // Strictly later, so the span passed to the easing is above zero even when two keys share a
    // time. Linear keys of 0 at 0 s and 10 at 2 s give 5 at 1 s.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == keys.end())
        return last.value;
    return next->easing(time - last.time, last.value, next->value - last.value, next->time - last.time);
}

Curve::Key Curve::ReadKey(const Json& key, float value)
{
    const std::string name = key.Items().size() > 2 ? key.Items()[2].AsText() : "Linear";
    // Easing::Named does not know "Step", so it is tested first.
    const EasingFunction easing = name == "Step" ? Step : Easing::Named(name);
    if (!easing)
        throw JsonError("there is no easing \"" + name + "\"");
    return {key.Items().at(0).AsFloat(), value, easing};
}

void Codec<Curve>::Read(const Json& json, Curve& curve, JsonRules)
{
    curve.keys.clear();
    for (const Json& key : json.Items())
        curve.keys.push_back(Curve::ReadKey(key, key.Items().at(1).AsFloat()));
}

} // namespace vantor
