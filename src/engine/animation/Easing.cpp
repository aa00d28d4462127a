/*
 * Generates the easing functions from a few basic shapes. Each shape is a way in over a share of
 * time from 0 to 1; Out, InOut and OutIn derive the other forms, and VANTOR_DEFINE_FORMS scales
 * them to a start, a change and a duration, which must not be zero. VANTOR_FAMILIES feeds both the
 * definitions and the table that Named searches, so a new family goes there, and in the header.
 */
#include "engine/animation/Easing.h"

#include "engine/base/Math.h"

#include <cmath>
#include <utility>

namespace vantor::Tweener::Easing {
namespace {

// Makes Back dip to about -0.1 before it rises.
constexpr float Overshoot = 1.70158f;

// Each family is written once, as its way in from 0 to 1. The other three forms mirror and join that.

template <int Exponent>
float Power(float u)
{
    // Unrolled at compile time: Power<3>(0.5) is 0.5 * 0.5 * 0.5 = 0.125. The branch must be
    // constexpr, or the template would instantiate itself without end.
    if constexpr (Exponent == 1)
        return u;
    else
        return u * Power<Exponent - 1>(u);
}

float Expo(float u)
{
    // The formula gives about 0.001 at 0, so that point is set apart to start exactly.
    return u == 0 ? 0 : std::exp2(10 * (u - 1));
}

float Circ(float u)
{
    // A quarter of a circle: 0.6 gives 1 - 0.8 = 0.2.
    return 1 - std::sqrt(1 - u * u);
}

float Sine(float u)
{
    return 1 - std::cos(u * (Pi / 2));
}

float Spring(float u, float period)
{
    // A sine wave whose height doubles with each tenth of the way. Whatever the period, the sine
    // is -1 at u = 1, so the result ends at 1. At u = 0 it is slightly off zero, about -0.0005 for
    // a period of 0.3.
    return -std::exp2(10 * (u - 1)) * std::sin((u - 1 - period / 4) * (2 * Pi) / period);
}

float Elastic(float u)
{
    return u == 1 ? 1 : Spring(u, 0.3f);
}

float SlowElastic(float u)
{
    // Needs no exact end of its own: InOut calls it with less than 1 in the first half, and Out
    // fixes the end of the second.
    return Spring(u, 0.45f);
}

float Bounce(float u)
{
    const float left = 1 - u;
    // Four parabolas, followed backwards from the end. As 7.5625 is 2.75 squared, each one meets 0
    // at its borders, so the hops join without a jump. For u = 0.5, `left` falls in the second,
    // which gives 1 - (0.0156 + 0.75), about 0.234.
    const auto hop = [left](float middle, float top) { return 1 - (7.5625f * Power<2>(left - middle / 2.75f) + top); };
    return left < 1 / 2.75f      ? hop(0, 0)
           : left < 2 / 2.75f    ? hop(1.5f, 0.75f)
           : left < 2.5f / 2.75f ? hop(2.25f, 0.9375f)
                                 : hop(2.625f, 0.984375f);
}

float Pullback(float u, float overshoot)
{
    // Negative until u passes overshoot / (overshoot + 1), and 1 at the end for any overshoot.
    return u * u * ((overshoot + 1) * u - overshoot);
}

float Back(float u)
{
    return Pullback(u, Overshoot);
}

float DeepBack(float u)
{
    // Dips to about -0.2, which InOut halves, so the in-and-out form pulls back about as far as
    // Back does alone.
    return Pullback(u, Overshoot * 1.525f);
}

/// Arrives exactly, even where the way in starts a little off.
float Out(float (*in)(float), float u)
{
    return u == 1 ? 1 : 1 - in(1 - u);
}

float InOut(float (*in)(float), float u)
{
    // Each half runs a whole form at double speed and half height. With Power<2>, 0.25 gives 0.25
    // / 2 = 0.125 and 0.75 gives 0.75 / 2 + 0.5 = 0.875.
    return u < 0.5f ? in(2 * u) / 2 : Out(in, 2 * u - 1) / 2 + 0.5f;
}

float OutIn(float (*in)(float), float u)
{
    // The halves swapped: fast at both ends and slow around the middle for a shape such as
    // Power<2>, where 0.25 gives 0.375.
    return u < 0.5f ? Out(in, 2 * u) / 2 : in(2 * u - 1) / 2 + 0.5f;
}

} // namespace

// The family's name, its way in, and the way in that its in-and-out form uses.
#define VANTOR_FAMILIES(FAMILY)                                                                                        \
    FAMILY(Expo, Expo, Expo)                                                                                           \
    FAMILY(Circ, Circ, Circ)                                                                                           \
    FAMILY(Quad, Power<2>, Power<2>)                                                                                   \
    FAMILY(Sine, Sine, Sine)                                                                                           \
    FAMILY(Cubic, Power<3>, Power<3>)                                                                                  \
    FAMILY(Quart, Power<4>, Power<4>)                                                                                  \
    FAMILY(Quint, Power<5>, Power<5>)                                                                                  \
    FAMILY(Elastic, Elastic, SlowElastic)                                                                              \
    FAMILY(Bounce, Bounce, Bounce)                                                                                     \
    FAMILY(Back, Back, DeepBack)

// QuadIn(1, 10, 20, 2) is 20 * 0.25 + 10 = 15: halfway in time, a quarter of the change.
#define VANTOR_DEFINE_FORMS(Name, in, inOut)                                                                           \
    float Name##In(float t, float b, float c, float d)                                                                 \
    {                                                                                                                  \
        return c * in(t / d) + b;                                                                                      \
    }                                                                                                                  \
    float Name##Out(float t, float b, float c, float d)                                                                \
    {                                                                                                                  \
        return c * Out(in, t / d) + b;                                                                                 \
    }                                                                                                                  \
    float Name##InOut(float t, float b, float c, float d)                                                              \
    {                                                                                                                  \
        return c * InOut(inOut, t / d) + b;                                                                            \
    }                                                                                                                  \
    float Name##OutIn(float t, float b, float c, float d)                                                              \
    {                                                                                                                  \
        return c * OutIn(in, t / d) + b;                                                                               \
    }

// Adjacent string literals join, so Quad yields the name "QuadIn". The comma at the end lets one
// family follow another in the table.
#define VANTOR_NAME_FORMS(Name, in, inOut)                                                                             \
    {#Name "In", Name##In}, {#Name "Out", Name##Out}, {#Name "InOut", Name##InOut}, {#Name "OutIn", Name##OutIn},

VANTOR_FAMILIES(VANTOR_DEFINE_FORMS)

float Linear(float t, float b, float c, float d)
{
    return c * t / d + b;
}

float BackHalfOut(float t, float b, float c, float d)
{
    // The out form of Pullback with an overshoot of 1, which passes the target by about 4% of the
    // change, against 10% for BackOut.
    return c * (1 - Pullback(1 - t / d, 1)) + b;
}

EasingFunction Named(std::string_view name)
{
    static constexpr std::pair<std::string_view, EasingFunction> functions[] = {
        {"Linear", Linear}, {"BackHalfOut", BackHalfOut}, VANTOR_FAMILIES(VANTOR_NAME_FORMS)};
    // Names must match exactly, case included. Curve::ReadKey turns the null for an unknown one
    // into a JsonError.
    for (const auto& [known, function] : functions)
        if (known == name)
            return function;
    return nullptr;
}

} // namespace vantor::Tweener::Easing
