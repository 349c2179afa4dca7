/*
 * Paints, lights up or erases chosen areas of a surface, cutting faces where a coat's edges cross
 * them. ApplyCoat turns the coat into a list of convex regions, a face filter and a brush. It sets
 * the chosen faces apart, takes from them what lies in a region, brushes that and puts it back
 * with the rest. The regions are measured on the faces, so they have to be read before the faces
 * are moved out.
 */
#include "art/mesh/Paint.h"

#include "engine/base/Generator.h"

#include <algorithm>

namespace Reelmoor::kit {

namespace {

// A convex space: what lies in all of its half-spaces.
using Region = std::vector<HalfSpace>;

bool Contains(const Region& region, Vec3 point)
{
    return std::ranges::all_of(region, [&](const HalfSpace& space) { return space.Depth(point) >= 0; });
}

// The first three numbers are the normal, which points into the space, and the fourth says how far
// along it the space begins.
HalfSpace ReadHalfSpace(const RecipeNode& node)
{
    return {{node[0].AsFloat(), node[1].AsFloat(), node[2].AsFloat()}, node[3].AsFloat()};
}

// Each axis takes a pair, and a null or missing end leaves that side open. For "x": [1, 3] the
// half-spaces are x >= 1 and -x >= -3.
Region ReadLimits(const RecipeNode& coat)
{
    Region limits;
    for (const auto& [key, direction] : {std::pair{"x", axis::Right}, {"y", axis::Up}, {"z", axis::Forward}}) {
        if (const RecipeNode from = coat[key][0])
            limits.push_back({direction, from.AsFloat()});
        if (const RecipeNode to = coat[key][1])
            limits.push_back({-direction, -to.AsFloat()});
    }
    if (const RecipeNode beyond = coat["beyond"])
        limits.push_back(ReadHalfSpace(beyond));
    return limits;
}

// A stripe is the slab between two opposite half-spaces. With a period of 2, a start of 0, the
// default width of 1 and corners from -3 to 3, the first edge is 2 * floor(-3 / 2) = -4, and the
// stripes begin at -4, -2, 0 and 2.
std::vector<Region> Stripes(const RecipeNode& node, const Surface& surface)
{
    constexpr float mostStripes = 500;
    const Vec3 across = node[0].AsDirection();
    const float period = node[1].AsFloat(), width = node[2].AsFloat(period / 2), start = node[3].AsFloat(0);
    float least = start, most = start;
    for (const Face& face : surface.faces) {
        for (const Corner& corner : face.corners) {
            least = std::min(least, glm::dot(across, corner.position));
            most = std::max(most, glm::dot(across, corner.position));
        }
    }
    // With a period of zero or less the loop below would not move forward, and a tiny one would
    // make far too many cuts.
    if (period <= 0 || (most - least) / period > mostStripes)
        node.Fail("has too short a period");
    std::vector<Region> stripes;
    for (float edge = start + period * std::floor((least - start) / period); edge < most; edge += period)
        stripes.push_back({{across, edge}, {-across, -edge - width}});
    return stripes;
}

// A short prism that stands on the surface.
Region Spot(Vec3 center, Vec3 normal, float radius)
{
    constexpr int sides = 7;
    // The slab reaches one radius to either side of the centre. The walls added below stand
    // equally far off, so the radius is that of the circle inside the heptagon.
    Region spot{{normal, glm::dot(normal, center) - radius}, {-normal, -glm::dot(normal, center) - radius}};
    const Vec3 across = LookRotation(normal) * axis::Up;
    for (int i = 0; i < sides; ++i) {
        const Vec3 inward = AngleAxis(360.f * float(i) / sides, normal) * across;
        spot.push_back({inward, glm::dot(inward, center) - radius});
    }
    return spot;
}

std::vector<Region> PlacedSpots(const RecipeNode& node, const Surface& surface)
{
    std::vector<Region> spots;
    for (const RecipeNode& spot : node.Items()) {
        const Vec3 center(spot[0].AsFloat(), spot[1].AsFloat(), spot[2].AsFloat());
        // The best face gives the spot its direction. Distance from the plane counts in full and
        // distance from the face's centre by half: a face 0.5 straight beneath scores 0.75 and
        // beats one whose plane holds the point but whose centre is 4 away, at 2.
        const Face& beneath = *std::ranges::min_element(surface.faces, {}, [&](const Face& face) {
            const Vec3 offset = center - face.Center();
            return std::abs(glm::dot(offset, face.Normal())) + glm::length(offset) / 2;
        });
        spots.push_back(Spot(center, beneath.Normal(), spot[3].AsFloat()));
    }
    return spots;
}

// Tries random points until there are enough spots or the tries run out, so a crowded surface gets
// fewer than `count` without an error. An added or moved draw from the generator changes the
// pattern that a seed gives.
std::vector<Region> ScatteredSpots(const RecipeNode& node, const Surface& surface, const Region& limits)
{
    constexpr int triesPerSpot = 60;
    constexpr float spacing = 2.5f; // radii
    node.AllowOnly({"count", "radius", "seed"});
    const auto count = std::size_t(node["count"].AsCount(8));
    const float radius = node["radius"].AsFloat();
    Generator chance(node["seed"].AsCount(1, 0));

    // Running totals make large faces likelier: areas of 1 and 3 give 1 and 4, and a draw of 2.5
    // finds the second face.
    std::vector<float> areaUpTo;
    for (const Face& face : surface.faces)
        areaUpTo.push_back((areaUpTo.empty() ? 0 : areaUpTo.back()) + glm::length(face.AreaVector()));
    std::vector<Vec3> centers;
    std::vector<Region> spots;
    for (std::size_t i = 0; i < count * triesPerSpot && spots.size() < count; ++i) {
        const Face& face =
            surface.faces[std::ranges::lower_bound(areaUpTo, chance.Range(0, areaUpTo.back())) - areaUpTo.begin()];
        const Vec3 corner = face.corners[chance.Int(0, int(face.corners.size()))].position;
        const Vec3 center = Lerp(face.Center(), corner, chance.Range(0, 0.7f));
        const auto isNear = [&](Vec3 other) { return glm::distance(other, center) < radius * spacing; };
        if (!Contains(limits, center) || std::ranges::any_of(centers, isNear))
            continue;
        centers.push_back(center);
        spots.push_back(Spot(center, face.Normal(), radius * chance.Range(0.7f, 1)));
    }
    return spots;
}

// Without stripes or spots, one empty region stands for the whole surface until the limits narrow
// it. Stripes win if both are given.
std::vector<Region> ReadRegions(const RecipeNode& coat, const Surface& surface)
{
    const Region limits = ReadLimits(coat);
    std::vector<Region> regions(1);
    if (const RecipeNode stripes = coat["stripes"])
        regions = Stripes(stripes, surface);
    else if (const RecipeNode spots = coat["spots"])
        regions = spots.IsArray() ? PlacedSpots(spots, surface) : ScatteredSpots(spots, surface, limits);
    for (Region& region : regions)
        region.insert(region.end(), limits.begin(), limits.end());
    return regions;
}

// The choices that take or leave a face as a whole.
std::function<bool(const Face&)> ReadFilter(const RecipeNode& coat)
{
    HalfSpace facing = coat["facing"] ? ReadHalfSpace(coat["facing"]) : HalfSpace{};
    facing.normal = Normalized(facing.normal);
    const float chance = coat["chance"].AsFloat(1);
    const int seed = coat["seed"].AsCount(1, 0);
    // The facing test takes the normal as a point: [0, 1, 0, 0.5] picks faces whose normal is
    // within 60 degrees of up. The noise at the face's centre settles the chance: -0.4 becomes
    // 0.3, which a chance of 0.5 takes and one of 0.2 leaves.
    return [=](const Face& face) {
        return facing.Depth(face.Normal()) >= 0 && (PointNoise(face.Center(), seed) + 1) / 2 < chance;
    };
}

std::function<void(Face&)> ReadBrush(const RecipeNode& coat, const Palette& palette)
{
    const auto color = coat["color"] ? std::optional(coat["color"].AsColor(palette)) : std::nullopt;
    const auto glow = coat["glow"] ? std::optional(coat["glow"].AsFloat()) : std::nullopt;
    const RecipeNode fade = coat["fade"];
    // Without a fade, the zero direction puts each corner at 0, the far end of the range from -1
    // to 0, so the colour covers in full.
    const Vec3 along = fade ? fade[0].AsDirection() : Vec3(0);
    const float from = fade ? fade[1].AsFloat() : -1, to = fade ? fade[2].AsFloat() : 0;
    return [=](Face& face) {
        face.glow = glow.value_or(face.glow);
        if (color)
            for (Corner& corner : face.corners)
                corner.color = Lerp(corner.color, *color, InverseLerp(from, to, glm::dot(along, corner.position)));
    };
}

// Takes from `face` what lies in the region and adds what is left over to `rest`.
// A face that the region misses is not cut at all.
std::optional<Face> CutOut(const Face& face, const Region& region, std::vector<Face>& rest)
{
    const auto excludes = [&](const HalfSpace& space) {
        return std::ranges::all_of(face.corners,
                                   [&](const Corner& corner) { return space.Depth(corner.position) < -1e-4f; });
    };
    if (std::ranges::any_of(region, excludes))
        return std::nullopt;
    Face inside = face;
    std::vector<Face> offcuts;
    for (const HalfSpace& space : region) {
        auto [kept, offcut] = inside.Split(space);
        if (kept.corners.empty())
            return std::nullopt;
        inside = std::move(kept);
        if (!offcut.corners.empty())
            offcuts.push_back(std::move(offcut));
    }
    // Offcuts are handed over only once the whole cut has succeeded. After a miss the caller keeps
    // the entire face, and they would double parts of it.
    std::ranges::move(offcuts, std::back_inserter(rest));
    return inside;
}

} // namespace

void ApplyCoat(Surface& surface, const RecipeNode& coat, const Palette& palette)
{
    coat.AllowOnly({"color", "glow", "erase", "whole", "x", "y", "z", "beyond", "facing", "stripes", "spots", "chance",
                    "seed", "fade"});
    if (surface.faces.empty())
        return;
    const std::vector<Region> regions = ReadRegions(coat, surface);
    const auto isChosen = ReadFilter(coat);
    const auto brush = ReadBrush(coat, palette);
    const bool whole = coat["whole"].AsBool(false);

    std::vector<Face> bare, covered;
    for (Face& face : std::exchange(surface.faces, {}))
        (isChosen(face) ? bare : surface.faces).push_back(std::move(face));
    // Offcuts go back into `bare`, where later regions can still take them. A covered face is not
    // tested again, so overlapping regions brush it once.
    for (const Region& region : regions) {
        for (Face& face : std::exchange(bare, {})) {
            if (whole)
                (Contains(region, face.Center()) ? covered : bare).push_back(std::move(face));
            else if (auto inside = CutOut(face, region, bare))
                covered.push_back(std::move(*inside));
            else
                bare.push_back(std::move(face));
        }
    }
    surface.Append({.faces = std::move(bare)});
    if (coat["erase"].AsBool(false))
        return;
    std::ranges::for_each(covered, brush);
    surface.Append({.faces = std::move(covered)});
}

} // namespace Reelmoor::kit
