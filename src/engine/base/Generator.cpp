/*
 * Draws whole numbers and points from the generator's bits.
 */
#include "engine/base/Generator.h"

namespace Reelmoor {

int Generator::Int(int min, int end)
{
    if (end <= min)
        return min;
    // Widened first, since a span such as -2000000000 to 2000000000 overflows an int.
    const auto count = std::uint64_t(std::int64_t(end) - min);
    return int(min + std::int64_t(bits() % count));
}

Vec2 Generator::InsideUnitCircle()
{
    // Points in the corners are redrawn, which keeps the spread even.
    while (true)
        if (const Vec2 point{Range(-1, 1), Range(-1, 1)}; glm::dot(point, point) <= 1)
            return point;
}

Vec3 Generator::InsideUnitSphere()
{
    while (true)
        if (const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)}; glm::dot(point, point) <= 1)
            return point;
}

} // namespace Reelmoor
