/*
 * Makes repeatable noise from whole-number coordinates: Hash scrambles them into a fraction, and
 * Smooth blends the hashes of the four corners around a point.
 */
#include "art/terrain/Noise.h"

#include <cstdint>

namespace Reelmoor::noise {

float Hash(int x, int y, int seed)
{
    // Unsigned arithmetic lets negative coordinates and overflow wrap predictably.
    std::uint32_t bits =
        std::uint32_t(x) * 0x8DA6B343u ^ std::uint32_t(y) * 0xD8163841u ^ std::uint32_t(seed) * 0xCB1AB31Fu;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return float((bits ^ bits >> 15) >> 8) / float(1 << 24);
}

float Smooth(Vec2 point, int seed)
{
    // Floor, unlike a plain cast, puts -0.5 in cell -1, so cells stay even across zero.
    const Vec2 corner = glm::floor(point);
    const Vec2 t = glm::smoothstep(0.f, 1.f, point - corner);
    const int x = int(corner.x), y = int(corner.y);
    const float near = Lerp(Hash(x, y, seed), Hash(x + 1, y, seed), t.x);
    const float far = Lerp(Hash(x, y + 1, seed), Hash(x + 1, y + 1, seed), t.x);
    return Lerp(near, far, t.y) * 2 - 1;
}

} // namespace Reelmoor::noise
