/*
 * Keeps a box as two corners, with emptiness encoded as min above max. Include therefore needs no
 * special case for the first point, while Center, Size and Transformed test IsEmpty first, so that
 * the huge starting corners never reach their arithmetic.
 */
#pragma once

#include "engine/math/Math.h"

#include <limits>

namespace Reelmoor {

// An axis-aligned box. It starts empty and grows by Include.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) / 2.f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    // Clamping leaves a point unchanged only if it is inside; faces count as inside.
    bool Contains(Vec3 point) const { return glm::min(glm::max(point, min), max) == point; }

    bool Overlaps(const Bounds& other) const
    {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    void Include(Vec3 point) { Include(Bounds{point, point}); }

    void Include(const Bounds& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    // The smallest box around this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const
    {
        if (IsEmpty())
            return {};
        // Absolute values stop the axes' contributions from cancelling out. A size of (2, 1, 4)
        // turned 90 degrees about y becomes (4, 1, 2).
        const glm::mat3 reach{glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2]))};
        return Around(TransformPoint(matrix, Center()), reach * Size());
    }
};

} // namespace Reelmoor
