#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Reelmoor {

// A haze distance for perfectly clear air.
inline constexpr float NoHaze = 1e9f;

// One warm sun, a cool fill from the sky, and the air between.
struct Lighting {
    Vec3 toSun = glm::normalize(Vec3(-0.52f, 0.74f, -0.43f));
    Color sun{0.47f, 0.39f, 0.24f};
    // The fill on faces that look up, sideways and down.
    Color skyFill{0.68f, 0.72f, 0.81f}, equatorFill{0.76f, 0.76f, 0.82f}, groundFill{0.65f, 0.60f, 0.58f};

    Color zenith = Color::Rgb(0x2A86EC), sky = Color::Rgb(0x66C2FA), horizon = Color::Rgb(0xD6F3FC);
    Color haze = Color::Rgb(0xB2E0F7);
    // How far off the haze hides half of a thing's colour.
    float hazeDistance = 1150;
};

} // namespace Reelmoor
