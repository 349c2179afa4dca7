/*
 * Keeps a mesh as loose convex polygons, each with its own copy of its corners, and cuts, moves
 * and shades them. AddFace gives a new face flat normals, and Transform and Deform then keep the
 * normals or the winding in step with the moved corners. Face::Normal is worked out from the order
 * of the corners, so whatever mirrors or turns a face has to reorder them as well. Smooth finds
 * neighbours only through HashPoint, since faces hold no links to each other, and so blends just
 * the faces already added.
 */
#include "art/mesh/Surface.h"

#include <algorithm>
#include <unordered_map>

namespace Reelmoor::kit {

namespace {

// Serves as a distance for points and plane depths, and as a bare number for the dot products and
// normal sums below, so a change moves all of those tests at once.
constexpr float Tolerance = 1e-5f;

bool Coincide(Vec3 a, Vec3 b)
{
    return glm::distance(a, b) < Tolerance;
}

Corner Between(const Corner& from, const Corner& to, float t)
{
    return {Lerp(from.position, to.position, t), Normalized(Lerp(from.normal, to.normal, t)),
            Lerp(from.color, to.color, t)};
}

bool IsOver(const Face& face, Vec3 point, Vec3 normal)
{
    // With the edge at unit length, the product is how far the point lies inside that edge when
    // seen along `normal`. A miss of up to 10 * Tolerance = 1e-4 still counts, so a line through
    // the seam of two faces does not slip between them.
    for (std::size_t i = 0; i < face.corners.size(); ++i) {
        const Vec3 from = face.corners[i].position, to = face.corners[(i + 1) % face.corners.size()].position;
        if (glm::dot(glm::cross(glm::normalize(to - from), point - from), normal) < -10 * Tolerance)
            return false;
    }
    return true;
}

} // namespace

// The mean of the corners, which differs from the centre of the area when they bunch on one side.
// Needs at least one corner.
Vec3 Face::Center() const
{
    Vec3 sum(0);
    for (const Corner& corner : corners)
        sum += corner.position;
    return sum / float(corners.size());
}

Vec3 Face::AreaVector() const
{
    // A fan of triangles from the first corner; each cross product is twice the area of its
    // triangle. A unit square adds 1 and 1, and half of that is 1.
    Vec3 sum(0);
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    return sum / 2.f;
}

Vec3 Face::Normal() const
{
    const Vec3 area = AreaVector();
    const float length = glm::length(area);
    // A face without area has no direction, so it gets Up instead of a division by zero.
    return length > 0 ? area / length : axis::Up;
}

void Face::Flatten()
{
    const Vec3 normal = Normal();
    for (Corner& corner : corners)
        corner.normal = normal;
}

// The first corner stays first, so that a twisted quad keeps its diagonal.
void Face::Flip()
{
    // Corners a, b, c, d become a, d, c, b. The new order turns the computed Normal round, and the
    // stored normals must follow it.
    std::reverse(corners.begin() + 1, corners.end());
    for (Corner& corner : corners)
        corner.normal = -corner.normal;
}

std::pair<Face, Face> Face::Split(const HalfSpace& space) const
{
    // A corner within Tolerance of the plane is neither inside nor outside, so it goes to both
    // halves and no sliver is cut beside it.
    const auto isInside = [&](const Corner& corner) { return space.Depth(corner.position) > Tolerance; };
    const auto isOutside = [&](const Corner& corner) { return space.Depth(corner.position) < -Tolerance; };
    // Tested first, so a face that lies in the plane itself counts as inside.
    if (std::ranges::none_of(corners, isOutside))
        return {*this, {}};
    if (std::ranges::none_of(corners, isInside))
        return {{}, *this};

    // Copied whole and then emptied, so that both halves keep the glow, tone, joint and the rest.
    Face inside = *this;
    inside.corners.clear();
    Face outside = inside;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner &from = corners[i], &to = corners[(i + 1) % corners.size()];
        if (!isOutside(from))
            inside.corners.push_back(from);
        if (!isInside(from))
            outside.corners.push_back(from);
        if ((isInside(from) && isOutside(to)) || (isOutside(from) && isInside(to))) {
            const float depth = space.Depth(from.position);
            // Depths have opposite signs here, so the divisor cannot be 0. From depth 3 to depth
            // -1 the crossing is at 3 / (3 + 1) = 0.75 of the edge.
            const Corner crossing = Between(from, to, depth / (depth - space.Depth(to.position)));
            inside.corners.push_back(crossing);
            outside.corners.push_back(crossing);
        }
    }
    return {std::move(inside), std::move(outside)};
}

void Surface::AddFace(std::span<const Vec3> points, Color color)
{
    Face face;
    face.corners.reserve(points.size());
    // A point goes when the next one coincides with it, wrapping round at the end, so a ring
    // closed by repeating its first point loses the last copy.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!Coincide(points[i], points[(i + 1) % points.size()]))
            face.corners.push_back({points[i], {}, color});
    if (face.corners.size() < 3)
        return;
    face.Flatten();
    faces.push_back(std::move(face));
}

void Surface::Append(Surface other)
{
    std::ranges::move(other.faces, std::back_inserter(faces));
    std::ranges::move(other.anchors, std::back_inserter(anchors));
    std::ranges::move(other.pivots, std::back_inserter(pivots));
}

void Surface::AddBackFaces()
{
    // Takes the faces alone, so that Append does not double the anchors and pivots.
    Surface back{.faces = faces};
    for (Face& face : back.faces)
        face.Flip();
    Append(std::move(back));
}

void Surface::Transform(const Mat4& matrix)
{
    if (matrix == Mat4(1))
        return;
    // The inverse transpose keeps normals at right angles to a face that is stretched unevenly. It
    // needs a matrix that can be inverted.
    const glm::mat3 basis(matrix), forNormals = glm::transpose(glm::inverse(basis));
    const bool mirrored = glm::determinant(basis) < 0;
    for (Face& face : faces) {
        for (Corner& corner : face.corners) {
            corner.position = TransformPoint(matrix, corner.position);
            corner.normal = Normalized(forNormals * corner.normal);
        }
        // Mirroring reverses the winding but not the outward side, so the order is restored while
        // the normals stay as just computed, unlike in Flip.
        if (mirrored)
            std::reverse(face.corners.begin() + 1, face.corners.end());
    }
    for (auto* points : {&anchors, &pivots}) {
        for (ModelAnchor& point : *points) {
            point.position = TransformPoint(matrix, point.position);
            // Rebuilt from where its two axes land, because a rotation cannot hold the scale of
            // the matrix.
            point.rotation =
                LookRotation(basis * (point.rotation * axis::Forward), basis * (point.rotation * axis::Up));
        }
    }
}

void Surface::Deform(const std::function<Vec3(Vec3)>& move)
{
    for (Face& face : faces) {
        for (Corner& corner : face.corners)
            corner.position = move(corner.position);
        // A smooth face keeps the blended normals it had before the move.
        if (!face.smooth)
            face.Flatten();
    }
}

void Surface::Smooth(float creaseDegrees)
{
    const float leastAgreement = std::cos(glm::radians(creaseDegrees));
    // Gathered before a normal is changed, so the result does not depend on the order of the
    // faces.
    std::unordered_map<std::uint64_t, std::vector<Vec3>> meeting;
    for (const Face& face : faces)
        for (const Corner& corner : face.corners)
            meeting[HashPoint(corner.position)].push_back(corner.normal);

    for (Face& face : faces) {
        face.smooth = true;
        for (Corner& corner : face.corners) {
            Vec3 sum(0);
            // Compares with the corner's own normal: at 60 degrees the dot product must reach 0.5,
            // so a sharper edge stays hard.
            for (const Vec3& normal : meeting[HashPoint(corner.position)])
                if (glm::dot(normal, corner.normal) >= leastAgreement)
                    sum += normal;
            if (glm::length(sum) > Tolerance)
                corner.normal = glm::normalize(sum);
        }
    }
}

std::optional<SurfaceHit> Surface::FirstHit(Vec3 point, Vec3 direction) const
{
    std::optional<SurfaceHit> first;
    for (const Face& face : faces) {
        const Vec3 normal = face.Normal();
        const float approach = glm::dot(normal, direction);
        // Passes over faces that look the same way as the direction, and those edge-on, where the
        // division below would blow up.
        if (approach > -Tolerance)
            continue;
        // The distance may be negative, so a face behind `point` can be met too, and the one
        // furthest back along `direction` wins.
        const Vec3 met = point + direction * (glm::dot(normal, face.Center() - point) / approach);
        if ((!first || glm::dot(met - first->point, direction) < 0) && IsOver(face, met, -direction))
            first = {met, normal};
    }
    return first;
}

std::uint64_t HashPoint(Vec3 point, std::uint64_t seed)
{
    // An odd grid, so that the round numbers of a recipe do not fall on the edges of its cells.
    constexpr float cellsPerMetre = 4093.7f;
    std::uint64_t hash = seed;
    for (int i = 0; i < 3; ++i) {
        // Rounds to cells of about a quarter of a millimetre. The running hash feeds into the next
        // axis, so swapping two coordinates gives another result.
        hash = (hash + std::uint64_t(std::llround(point[i] * cellsPerMetre)) + 0x9E3779B97F4A7C15) * 0xBF58476D1CE4E5B9;
        hash ^= hash >> 29;
    }
    return hash;
}

float PointNoise(Vec3 point, std::uint64_t seed)
{
    // Takes 16 bits of the hash: 0 gives -1, 0x8000 gives 0, and 0xFFFF stops just short of 1.
    return float(HashPoint(point, seed) >> 16 & 0xFFFF) / 0x8000 - 1;
}

} // namespace Reelmoor::kit
