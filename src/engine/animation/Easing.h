#pragma once

#include <string_view>

namespace vantor {
namespace Tweener {

/// The value at time `t` of a change from `b` by `c` that takes the time `d`.
using EasingFunction = float (*)(float t, float b, float c, float d);

namespace Easing {

using Shape = float(float t, float b, float c, float d);

Shape Linear;
Shape ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn;
Shape CircIn, CircOut, CircInOut, CircOutIn;
Shape QuadIn, QuadOut, QuadInOut, QuadOutIn;
Shape SineIn, SineOut, SineInOut, SineOutIn;
Shape CubicIn, CubicOut, CubicInOut, CubicOutIn;
Shape QuartIn, QuartOut, QuartInOut, QuartOutIn;
Shape QuintIn, QuintOut, QuintInOut, QuintOutIn;
Shape ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn;
Shape BounceIn, BounceOut, BounceInOut, BounceOutIn;
Shape BackIn, BackOut, BackInOut, BackOutIn;
/// `BackOut` with a smaller overshoot.
Shape BackHalfOut;

/// Null when no function has that name.
EasingFunction Named(std::string_view name);

} // namespace Easing
} // namespace Tweener

namespace Easing = Tweener::Easing;
using Tweener::EasingFunction;

} // namespace vantor
