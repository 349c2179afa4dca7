/*
 * Builds the surfaces of the basic shapes. Most of them lay out a run of rings, which are coloured
 * cross-sections, and let Skin wall and cap them; Ball, Cylinder and Lathe get there through
 * Revolve. Sheet and an Extrude without depth enclose nothing and get back faces instead. Rings of
 * one run must have equally many points, as Stitch pairs them by index.
 */
#include "art/mesh/Shapes.h"

#include "art/mesh/Contour.h"

#include <algorithm>

namespace Reelmoor::kit {

namespace {

// One cross-section, and the colour from it to the next.
struct Ring {
    std::vector<Vec3> points;
    Color color;
};

// The rows of a lathe, loft or tube, after smoothing.
struct Profile {
    std::vector<Vec4> rows;
    std::vector<float> fifths; // a loft's rows have one number more than fits
    std::vector<Color> colors;
};

Profile ReadProfile(const ShapeRequest& request, int leastNumbers, int mostNumbers)
{
    if (request.value.Size() < 2)
        request.value.Fail("needs two rows or more");
    const int steps = request.part["steps"].AsCount(1);
    Profile profile;
    Color color = request.color;
    for (const RecipeNode& row : request.value.Items()) {
        int count = row.Size();
        // A name at the end of a row sets the colour for that row and the ones after it, and does
        // not count as a number. Numbers left out read as 0.
        if (count > 0 && row[count - 1].IsName())
            color = row[--count].AsColor(request.palette);
        if (count < leastNumbers || count > mostNumbers)
            row.Fail(fmt::format("should be {} to {} numbers", leastNumbers, mostNumbers));
        const auto number = [&](int i) { return i < count ? row[i].AsFloat() : 0; };
        profile.rows.emplace_back(number(0), number(1), number(2), number(3));
        profile.fifths.push_back(number(4));
        // One colour for each smoothed row that starts here. The shapes index `colors` by smoothed
        // row, so it must be at least as long as `rows`.
        profile.colors.insert(profile.colors.end(), steps, color);
    }
    profile.rows = Curve(profile.rows, steps);
    profile.fifths = Curve(profile.fifths, steps);
    return profile;
}

std::vector<Vec2> ReadOutline(const RecipeNode& node, int steps)
{
    if (node.Size() < 3)
        node.Fail("needs three points or more");
    std::vector<Vec2> outline;
    for (const RecipeNode& point : node.Items())
        outline.push_back(point.AsVec2());
    if (SignedArea(outline) < 0)
        std::ranges::reverse(outline);
    return Curve(outline, steps, true);
}

// Directions round a circle as (sin, cos), placed evenly on either side of (0, 1).
std::vector<Vec2> Circle(int sides, bool startsOnCorner = false, float arc = 360)
{
    // Four sides give 45, 135, 225 and 315 degrees, or 0, 90, 180 and 270 when starting on a
    // corner. An arc needs one direction more than it has sides, as its ends do not meet: 180
    // degrees in 4 sides runs from -90 to 90 in five.
    const bool isWhole = arc >= 360;
    const float step = glm::radians(arc) / float(sides);
    const float start = !isWhole ? -glm::radians(arc) / 2 : startsOnCorner ? 0 : step / 2;
    std::vector<Vec2> circle;
    for (int i = 0; i < (isWhole ? sides : sides + 1); ++i)
        circle.emplace_back(std::sin(start + step * float(i)), std::cos(start + step * float(i)));
    return circle;
}

// A face takes the colour of the earlier of its two rings. Without `wraps` the last point is not
// joined to the first, so the strip stays open.
Surface Stitch(std::span<const Ring> rings, bool wraps)
{
    Surface surface;
    for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
        const auto &from = rings[row].points, &to = rings[row + 1].points;
        for (std::size_t i = 0; i < (wraps ? from.size() : from.size() - 1); ++i) {
            const std::size_t next = (i + 1) % from.size();
            surface.AddFace({from[i], from[next], to[next], to[i]}, rings[row].color);
        }
    }
    return surface;
}

// Covers the rings. Whichever way they run, the volume they enclose tells the outside from the inside.
Surface Skin(std::span<const Ring> rings, bool capped = true, bool wraps = true)
{
    Surface surface = Stitch(rings, wraps);
    // Both caps are added even when unwanted, because the volume below is that of a closed body.
    // They come after the walls, so that cutting the list back to this count drops just them. The
    // first cap runs backwards to face away from the last.
    const std::size_t wallCount = surface.faces.size();
    FillOutline(surface, std::vector(rings.front().points.rbegin(), rings.front().points.rend()), rings.front().color);
    FillOutline(surface, rings.back().points, rings.back().color);

    float volume = 0;
    // Each term is proportional to the volume between the face and the origin, and is positive if
    // the face points away from it. A negative sum means that the surface is inside out.
    for (const Face& face : surface.faces)
        volume += glm::dot(face.Center(), face.AreaVector());
    if (!capped)
        surface.faces.resize(wallCount);
    if (volume < 0)
        std::ranges::for_each(surface.faces, &Face::Flip);
    return surface;
}

bool IsCapped(const ShapeRequest& request)
{
    return !request.part["open"].AsBool(false);
}

// Rows are (radius, height).
Surface Revolve(const ShapeRequest& request, const Profile& profile)
{
    const float arc = request.part["arc"].AsFloat(360);
    const auto circle = Circle(request.part["sides"].AsCount(8, 2), false, arc);
    std::vector<Ring> rings;
    for (const Vec4& row : profile.rows) {
        // `rings.size()` is read before the ring is added, so it is the new ring's index.
        Ring& ring = rings.emplace_back(Ring{.color = profile.colors[rings.size()]});
        const float radius = std::max(row.x, 0.f);
        for (const Vec2& direction : circle)
            ring.points.emplace_back(direction.x * radius, row.y, direction.y * radius);
    }
    // A profile that ends where it began is a closed loop and has no ends to cap.
    return Skin(rings, IsCapped(request) && profile.rows.front() != profile.rows.back(), arc >= 360);
}

Surface Revolve(const ShapeRequest& request, const std::vector<Vec2>& rows)
{
    Profile profile{.colors = std::vector(rows.size(), request.color)};
    for (const Vec2& row : rows)
        profile.rows.emplace_back(row, 0, 0);
    return Revolve(request, profile);
}

// From -1 to 1 each way: a round section has a ridge on top, a squared one is flat there.
std::vector<Vec2> LoftSection(const RecipeNode& part)
{
    if (const RecipeNode section = part["section"])
        return ReadOutline(section, 1);
    const float square = Clamp01(part["square"].AsFloat(0));
    std::vector<Vec2> section = Circle(part["sides"].AsCount(8, 3), square == 0);
    Vec2 reach(0);
    for (Vec2& point : section) {
        // Squaring raises each coordinate to a power between 1 and 0.15, which pushes points
        // toward the corners. With 8 sides and `square` at 1, (0.38, 0.92) becomes about (0.87,
        // 0.99).
        point = glm::sign(point) * glm::pow(glm::max(glm::abs(point), 1e-9f), Vec2(1 - square * 0.85f));
        // Clears rounding errors: a coordinate of 4e-8 in place of 0 would be lifted to about 0.08
        // by the power of 0.15.
        if (square > 0)
            point *= glm::step(0.1f, glm::abs(point));
        reach = glm::max(reach, glm::abs(point));
    }
    // Stretched to reach 1 each way, so that a loft's rows give true half sizes: three sides have
    // corners only 0.87 out in x, which becomes 1.
    for (Vec2& point : section)
        point /= reach;
    return section;
}

// Turns (u, v, depth) into a point of the model.
glm::mat3 ReadPlane(const RecipeNode& node)
{
    // The vectors are columns: for "zy", u runs forward, v up and depth to the right. Handedness
    // need not match between planes, as Skin turns the faces by volume.
    const std::string plane = node.AsString("xy");
    if (plane == "zy")
        return {axis::Forward, axis::Up, axis::Right};
    if (plane == "xz")
        return {axis::Right, axis::Forward, axis::Up};
    if (plane != "xy")
        node.Fail("should be \"xy\", \"zy\" or \"xz\"");
    return glm::mat3(1);
}

Vec2 Peak(const RecipeNode& puff, std::span<const Vec2> outline)
{
    if (puff.IsArray())
        return puff.AsVec2();
    return std::accumulate(outline.begin(), outline.end(), Vec2(0)) / float(outline.size());
}

} // namespace

Surface shapes::Box(const ShapeRequest& request)
{
    const Vec3 half = glm::abs(request.value.AsVec3()) / 2.f;
    // Limited to the smallest half size, so that opposite bevels meet in the middle at most.
    const float bevel = std::min({request.part["bevel"].AsFloat(0), half.x, half.y, half.z});
    const Vec2 taper = request.part["taper"].AsVec2(Vec2(1)), lean = request.part["lean"].AsVec2(Vec2(0));
    // `corner` is how far the ring bulges past the inset rectangle: 0 at the ends and the bevel in
    // between. A size of 2 with a bevel of 0.2 has ends that reach 0.8 and walls at 1. Taper and
    // lean grow from nothing at the bottom to their full value at the top.
    const auto ringAt = [&](float y, float corner) {
        const float height = InverseLerp(-half.y, half.y, y);
        const float x = half.x - bevel, z = half.z - bevel, wideX = x + corner, wideZ = z + corner;
        Ring ring{.color = request.color};
        for (const Vec2 point : {Vec2(x, wideZ),
                                 {wideX, z},
                                 {wideX, -z},
                                 {x, -wideZ},
                                 {-x, -wideZ},
                                 {-wideX, -z},
                                 {-wideX, z},
                                 {-x, wideZ}}) {
            const Vec2 placed = point * Lerp(Vec2(1), taper, height) + lean * height;
            ring.points.emplace_back(placed.x, y, placed.y);
        }
        return ring;
    };
    if (bevel <= 0)
        return Skin(std::array{ringAt(-half.y, 0), ringAt(half.y, 0)});
    return Skin(std::array{ringAt(-half.y, 0), ringAt(bevel - half.y, bevel), ringAt(half.y - bevel, bevel),
                           ringAt(half.y, 0)});
}

Surface shapes::Ball(const ShapeRequest& request)
{
    const int rings = request.part["rings"].AsCount(std::max(2, request.part["sides"].AsCount(8) * 2 / 3), 2);
    std::vector<Vec2> rows;
    for (int i = 0; i <= rings; ++i)
        rows.emplace_back(std::sin(Pi * float(i) / float(rings)), -std::cos(Pi * float(i) / float(rings)));
    const Vec3 radii = request.value.AsVec3();
    if (radii.x * radii.y * radii.z == 0)
        request.value.Fail("should not be zero");
    Surface ball = Revolve(request, rows);
    ball.Transform(Compose({}, {}, radii));
    return ball;
}

Surface shapes::Cylinder(const ShapeRequest& request)
{
    const RecipeNode& size = request.value;
    // Two numbers are a radius and a height; three are the foot's radius, the top's and the
    // height. With two, `top` reads the first number again.
    const int last = size.Size() == 3 ? 2 : 1;
    const float foot = size[0].AsFloat(), top = size[last - 1].AsFloat(), height = size[last].AsFloat();
    const float bevel = request.part["bevel"].AsFloat(0);
    if (bevel <= 0)
        return Revolve(request, std::vector<Vec2>{{foot, 0}, {top, height}});
    return Revolve(request,
                   std::vector<Vec2>{{foot - bevel, 0}, {foot, bevel}, {top, height - bevel}, {top - bevel, height}});
}

Surface shapes::Lathe(const ShapeRequest& request)
{
    return Revolve(request, ReadProfile(request, 2, 2));
}

Surface shapes::Torus(const ShapeRequest& request)
{
    const Vec2 radii = request.value.AsVec2();
    const float arc = request.part["arc"].AsFloat(360);
    const auto section = Circle(request.part["rings"].AsCount(4, 3), true);
    std::vector<Ring> rings;
    for (const Vec2& direction : Circle(request.part["sides"].AsCount(10, 2), false, arc)) {
        Ring& ring = rings.emplace_back(Ring{.color = request.color});
        for (const Vec2& point : section) {
            const Vec2 outward = direction * (radii.x + point.y * radii.y);
            ring.points.emplace_back(outward.x, point.x * radii.y, outward.y);
        }
    }
    // Stitch joins a ring only to the next one, so a full circle needs its first ring again at the
    // end.
    if (arc >= 360)
        rings.push_back(Ring(rings.front()));
    return Skin(rings, arc < 360);
}

Surface shapes::Loft(const ShapeRequest& request)
{
    const Profile profile = ReadProfile(request, 3, 5);
    const std::vector<Vec2> section = LoftSection(request.part);
    const std::string along = request.part["along"].AsString("z");
    if (along != "z" && along != "y")
        request.part["along"].Fail("should be \"y\" or \"z\"");
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < profile.rows.size(); ++i) {
        const Vec4 row = profile.rows[i];
        Ring& ring = rings.emplace_back(Ring{.color = profile.colors[i]});
        for (const Vec2& point : section) {
            // A row holds the place along the axis, half width, half height, rise and sideways
            // shift. [2, 1, 0.5, 3] puts a ring at 2 that spans -1 to 1 across and 2.5 to 3.5 up.
            const Vec2 across = point * glm::max(Vec2(row[1], row[2]), 0.f) + Vec2(profile.fifths[i], row[3]);
            ring.points.push_back(along == "z" ? Vec3(across, row[0]) : Vec3(across.x, row[0], across.y));
        }
    }
    return Skin(rings, IsCapped(request));
}

Surface shapes::Tube(const ShapeRequest& request)
{
    const RecipeNode radius = request.part["radius"];
    const Vec2 radii = radius.AsVec2(Vec2(0));
    const Profile profile = ReadProfile(request, radius ? 3 : 4, 4);
    const auto circle = Circle(request.part["sides"].AsCount(5, 3), true);
    const std::size_t last = profile.rows.size() - 1;
    // Averages the directions into and out of a row. At either end one neighbour is the row
    // itself, and that zero difference must normalise to zero for the other to decide.
    const auto headingAt = [&](std::size_t i) {
        const Vec3 here(profile.rows[i]), before(profile.rows[i > 0 ? i - 1 : 0]),
            after(profile.rows[std::min(i + 1, last)]);
        return Normalized(Normalized(here - before) + Normalized(after - here));
    };

    std::vector<Ring> rings;
    // The starting side must not run along the heading, or their cross product would vanish.
    Vec3 side = std::abs(headingAt(0).x) < 0.9f ? axis::Right : axis::Forward;
    for (std::size_t i = 0; i <= last; ++i) {
        // Each ring takes its bearing from the one before, so the tube does not twist.
        const Vec3 heading = headingAt(i), up = Normalized(glm::cross(heading, side));
        side = glm::cross(up, heading);
        const float own = profile.rows[i].w;
        // A "radius" on the part overrides the rows' own and goes from its first value to its
        // second by row number, not by length.
        const float size = std::max(radius ? Lerp(radii.x, radii.y, float(i) / float(last)) : own, 0.f);
        Ring& ring = rings.emplace_back(Ring{.color = profile.colors[i]});
        for (const Vec2& point : circle)
            ring.points.push_back(Vec3(profile.rows[i]) + (side * point.x + up * point.y) * size);
    }
    return Skin(rings, IsCapped(request));
}

Surface shapes::Extrude(const ShapeRequest& request)
{
    const std::vector<Vec2> outline = ReadOutline(request.value, request.part["steps"].AsCount(1));
    const glm::mat3 plane = ReadPlane(request.part["plane"]);
    const float half = request.part["depth"].AsFloat(0) / 2, bevel = request.part["bevel"].AsFloat(0);
    const auto ringOf = [&](std::span<const Vec2> points, float depth) {
        Ring ring{.color = request.color};
        for (const Vec2& point : points)
            ring.points.push_back(plane * Vec3(point, depth));
        return ring;
    };

    // Without depth there is no volume for Skin to go by, so the outline becomes a single layer
    // seen from both sides.
    if (half <= 0) {
        Surface leaf;
        FillOutline(leaf, ringOf(outline, 0).points, request.color);
        leaf.AddBackFaces();
        return leaf;
    }
    if (const RecipeNode puff = request.part["puff"]; puff.IsArray() || puff.AsBool(false)) {
        // The peak is repeated once for each outline point, so that Stitch can pair the pointed
        // ends with the middle.
        const std::vector peak(outline.size(), Peak(puff, outline));
        return Skin(std::array{ringOf(peak, -half), ringOf(outline, 0), ringOf(peak, half)});
    }
    if (bevel <= 0)
        return Skin(std::array{ringOf(outline, -half), ringOf(outline, half)});
    const std::vector<Vec2> inner = Inset(outline, bevel);
    // A depth of 1 with a bevel of 0.1 puts the caps at 0.5 and the full outline at 0.4 either
    // way. A bevel deeper than half the depth leaves no straight wall.
    const float wall = std::max(half - bevel, 0.f);
    return Skin(std::array{ringOf(inner, -half), ringOf(outline, -wall), ringOf(outline, wall), ringOf(inner, half)});
}

Surface shapes::Sheet(const ShapeRequest& request)
{
    const int steps = request.part["steps"].AsCount(1), width = request.value[0].Size();
    if (request.value.Size() < 2 || width < 2)
        request.value.Fail("needs two rows of two points or more");
    std::vector<std::vector<Vec3>> columns(width);
    for (const RecipeNode& row : request.value.Items()) {
        if (row.Size() != width)
            row.Fail("should be as long as the first row");
        for (int i = 0; i < width; ++i)
            columns[i].push_back(row[i].AsVec3());
    }
    // Smooths down the columns first and then along each resulting row, so the sheet bends both
    // ways.
    for (std::vector<Vec3>& column : columns)
        column = Curve(column, steps);

    std::vector<Ring> rows;
    for (std::size_t row = 0; row < columns.front().size(); ++row) {
        std::vector<Vec3> points;
        for (const std::vector<Vec3>& column : columns)
            points.push_back(column[row]);
        rows.push_back({Curve(points, steps), request.color});
    }
    Surface sheet = Stitch(rows, false);
    sheet.AddBackFaces();
    return sheet;
}

} // namespace Reelmoor::kit
