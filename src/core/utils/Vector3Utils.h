/*
 * Names ready-made constant vectors and wraps distance and interpolation. The names follow no
 * single scheme, so read the components before choosing one: ZeroP3 is 0.3 in x and y, ZeroYP3 is
 * 0.3 in y alone, and ZeroP30 is 30 in z.
 */
#pragma once

#include "engine/math/Math.h"

namespace Reelmoor::Vector3Utils {

inline const Vec3 Zero{0, 0, 0};
inline const Vec3 One{1, 1, 1};
// Used as a scale, this mirrors x; One2 mirrors y and One3 both.
inline const Vec3 One1{-1, 1, 1};
inline const Vec3 OneP1{1.1f, 1.1f, 1};
inline const Vec3 One2{1, -1, 1};
inline const Vec3 One3{-1, -1, 1};
inline const Vec3 OneX{1, 0, 0};
inline const Vec3 OneY{0, 1, 0};
inline const Vec3 OneP5Y{0, 1.5f, 0};
inline const Vec3 ZeroYP5{0, 0.5f, 0};
// Here x and z are 1, whereas OneP5Y has 0 there.
inline const Vec3 OneYP8{1, 1.8f, 1};
inline const Vec3 ZeroYP2{0, 0.2f, 0};
inline const Vec3 ZeroYP3{0, 0.3f, 0};
inline const Vec3 ZeroYP4{0, 0.4f, 0};
inline const Vec3 OneP2{1.2f, 1.2f, 1};
inline const Vec3 OneP25{1.25f, 1.25f, 1};
inline const Vec3 OneP3{1.3f, 1.3f, 1};
inline const Vec3 OneP5{1.5f, 1.5f, 1};
inline const Vec3 OneP6{1.6f, 1.6f, 1};
inline const Vec3 OneP8{1.8f, 1.8f, 1};
inline const Vec3 ZeroP1{0.1f, 0.1f, 1};
inline const Vec3 ZeroP2{0.2f, 0.2f, 1};
inline const Vec3 ZeroP3{0.3f, 0.3f, 1};
inline const Vec3 ZeroP4{0.4f, 0.4f, 1};
inline const Vec3 ZeroP5{0.5f, 0.5f, 1};
inline const Vec3 ZeroP6{0.6f, 0.6f, 1};
inline const Vec3 ZeroP7{0.7f, 0.7f, 1};
inline const Vec3 ZeroP8{0.8f, 0.8f, 1};
inline const Vec3 ZeroP9{0.9f, 0.9f, 1};
inline const Vec3 ZeroP35{0.35f, 0.35f, 1};
inline const Vec3 ZeroP30{0, 0, 30};
inline const Vec3 P360{0, 0, 360};
// Two and Three enlarge z as well; TwoP2 and TwoP5 leave it at 1.
inline const Vec3 Two{2, 2, 2};
inline const Vec3 TwoP2{2.2f, 2.2f, 1};
inline const Vec3 TwoP5{2.5f, 2.5f, 1};
inline const Vec3 Three{3, 3, 3};
inline const Vec3 Other{-0.15f, 0, 0};
inline const Vec3 Other2{-0.25f, 0, 0};

inline float FastDistance(Vec3 start, Vec3 end)
{
    return glm::distance(start, end);
}

// Not clamped.
inline Vec3 FastLerp(Vec3 start, Vec3 end, float percent)
{
    return Lerp(start, end, percent);
}

} // namespace Reelmoor::Vector3Utils

namespace Reelmoor::Vector2Utils {

// In its own namespace because Vector3Utils has a Zero too; importing both makes the bare name
// ambiguous.
inline const Vec2 Zero{0, 0};

} // namespace Reelmoor::Vector2Utils
