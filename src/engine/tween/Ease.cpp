/*
 * Turns linear progress into eased progress. The file-local curves are shaped for easing in, apart
 * from the elastic and bounce ones, which are written directly as ease-outs; Out and InOut derive
 * the other variants, and Evaluate picks one and pins both ends.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

#include <cmath>

namespace Reelmoor {
namespace {

using Curve = float (*)(float);

float Sine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

template <int Exponent>
float Power(float t)
{
    return float(std::pow(t, Exponent));
}

float Back(float t)
{
    // The curve dips below 0 until t reaches overshoot / (overshoot + 1), about 0.63, and then
    // climbs to 1.
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Out(Curve in, float t)
{
    return 1 - in(1 - t);
}

float InOut(Curve in, float t)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Elastic(float t)
{
    constexpr float period = 0.3f;
    // At t = 1 this is still about 0.0005 off, so the exact end relies on Evaluate not calling it
    // there.
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * Pi / period);
}

// A fall and three hops, each a quarter as high as the one before.
float Bounce(float t)
{
    const float time = t * 2.75f;
    if (time < 1)
        return time * time;
    // Each hop is a parabola that touches 1 at both ends: the first spans 1 to 2, and at its
    // middle, 1.5, the value is 1 - 1/4 = 0.75.
    const auto hop = [time](float middle, float height) { return (time - middle) * (time - middle) + 1 - height; };
    return time < 2 ? hop(1.5f, 1.f / 4) : time < 2.5f ? hop(2.25f, 1.f / 16) : hop(2.625f, 1.f / 64);
}

} // namespace

float Evaluate(Ease ease, float t)
{
    // Written as a negation so that NaN takes this branch too.
    if (!(t > 0 && t < 1))
        return Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Power<2>(t);
    case Ease::OutQuad: return Out(Power<2>, t);
    case Ease::InOutQuad: return InOut(Power<2>, t);
    case Ease::InCubic: return Power<3>(t);
    case Ease::OutCubic: return Out(Power<3>, t);
    case Ease::InOutCubic: return InOut(Power<3>, t);
    case Ease::InQuart: return Power<4>(t);
    case Ease::OutQuart: return Out(Power<4>, t);
    case Ease::InOutQuart: return InOut(Power<4>, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return Elastic(t);
    case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

} // namespace Reelmoor
