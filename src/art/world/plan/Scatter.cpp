/*
 * Places things by chance, yet the same way each time for the same input. GeneratorFor seeds a
 * generator from the rule's text. Props and PathPoints hand Throw a test that also records the
 * point it accepts, while ShoreSpots draws from the points of a contour instead, without putting
 * any back. The tests look at the layout as it stands, including what the same rule has just
 * added, so the order of calls affects the result.
 */
#include "art/world/plan/Scatter.h"

#include "art/terrain/SeaLevel.h"
#include "engine/base/Generator.h"

#include <algorithm>

namespace Reelmoor {
namespace {

constexpr int throwsEach = 60;
constexpr float walkableSlope = 22;
constexpr float shoreCast = 30; // how much open water a fishing spot is given

Generator GeneratorFor(const JsonNode& rule)
{
    // A polynomial hash of the text: "ab" gives 97 * 131 + 98 = 12805. Overflow wraps, as unsigned
    // arithmetic does, and the cast to uint8_t gives the same seed whether char is signed or not.
    // Two rules with identical text draw the same numbers.
    std::uint64_t seed = 0;
    for (const char letter : rule.Dump())
        seed = seed * 131 + std::uint8_t(letter);
    return Generator(seed);
}

// Throws points into the rule's area until `accept` has taken its count. Returns how many are wanting.
template <class Accept>
int Throw(const JsonNode& rule, Generator& chance, Accept accept)
{
    const Area area(rule);
    int wanted = rule["count"].AsInt();
    // The limit on throws ends the loop when the area is full: a count of 10 gets at most 600
    // throws. Points that fall outside the area use them up too.
    for (int left = wanted * throwsEach; left > 0 && wanted > 0; --left) {
        // Braces fix the order of the draws, x before z. As plain function arguments their order
        // would be unspecified, and the same seed could give different islands.
        const Vec2 point{chance.Range(area.Min().x, area.Max().x), chance.Range(area.Min().y, area.Max().y)};
        if (area.Distance(point, 0) < 0 && accept(point))
            --wanted;
    }
    return wanted;
}

bool IsNear(const Pose& pose, Vec2 point, float distance)
{
    const float x = pose.position.x - point.x, z = pose.position.z - point.y;
    // Compares squares to spare the root. Height plays no part.
    return x * x + z * z < distance * distance;
}

bool IsAnyNear(const std::vector<Site>& sites, Vec2 point, float distance)
{
    return std::ranges::any_of(sites, [&](const Site& site) { return IsNear(site.pose, point, distance); });
}

bool IsAttractionNear(const IslandLayout& layout, Vec2 point, float distance)
{
    return std::ranges::any_of(layout.Attractions(),
                               [&](const Site* site) { return IsNear(site->pose, point, distance); });
}

bool IsInLineOfCast(const IslandLayout& layout, Vec2 point, float radius)
{
    return std::ranges::any_of(layout.fishingSpots, [&](const Site& spot) {
        const Vec2 offset = point - Plan(spot.pose.position), forward = Plan(spot.pose.Forward());
        // Distance to the nearest point of the cast, a segment that starts at the spot. For a spot
        // at the origin facing along z, the point (2, 10) is nearest to (0, 10), so 2 away. The
        // clamp measures points behind the spot to the spot itself, and those beyond the cast to
        // its end.
        return glm::distance(offset, forward * std::clamp(glm::dot(offset, forward), 0.f, shoreCast)) < radius;
    });
}

bool HasRoom(const IslandLayout& layout, Vec2 point, const SceneryKind& kind, float scale)
{
    constexpr float aroundPeople = 3.5f;
    const float radius = kind.radius * scale;
    const bool isCrowded = std::ranges::any_of(layout.props, [&](const Prop& other) {
        return IsNear(other.pose, point, radius + other.kind->radius * other.scale);
    });
    if (isCrowded || layout.IsBuiltOn(point, radius))
        return false;
    // Scenery without solids may stand closer to people, and in the line of a cast. At radius 1 it
    // keeps 2.75 from an attraction, where solid scenery keeps 4.5.
    if (kind.solids.empty())
        return !IsAttractionNear(layout, point, radius + aroundPeople / 2);
    return !IsAttractionNear(layout, point, radius + aroundPeople) &&
           !IsInLineOfCast(layout, point, radius + aroundPeople);
}

} // namespace

bool FacesOpenWater(const IslandLayout& layout, const Pose& pose, float reach)
{
    constexpr float shortestCast = 3, clearance = 0.5f;
    // Samples the cast at whole steps: a reach of 30 tests 3, 4 and so on up to 30. A reach below
    // 3 tests nothing and passes.
    for (float distance = shortestCast; distance <= reach; ++distance) {
        const Vec2 point = Plan(pose * (axis::Forward * distance));
        if (layout.terrain.HeightAt(point) >= SeaLevel || layout.IsBuiltOn(point, clearance))
            return false;
    }
    return true;
}

void scatter::Props(IslandLayout& layout, const JsonNode& rule, const SceneryCatalog& catalog)
{
    rule.AllowOnly(
        {"kinds", "count", "at", "along", "inside", "radius", "above", "below", "slope", "scale", "y", "onPaths"});
    std::vector<const SceneryKind*> kinds;
    for (const JsonNode& name : rule["kinds"].Items())
        kinds.push_back(&catalog.Find(name));
    // With no kinds there would be nothing for the draw below to index.
    if (kinds.empty())
        rule["kinds"].Fail("should name a kind");
    const float above = rule["above"].AsFloat(SeaLevel + 1), below = rule["below"].AsFloat(1000);
    const float steepest = rule["slope"].AsFloat(30);
    const Vec2 scales = rule["scale"].AsVec2({0.85f, 1.25f});
    const bool onPaths = rule["onPaths"].AsBool(false);

    Generator chance = GeneratorFor(rule);
    // The number still wanting is ignored, so a crowded rule places fewer props and does not fail.
    Throw(rule, chance, [&](Vec2 point) {
        const SceneryKind& kind = *kinds[std::size_t(chance.Int(0, int(kinds.size())))];
        const float height = layout.terrain.HeightAt(point), scale = chance.Range(scales.x, scales.y);
        if (height < above || height > below || layout.terrain.SlopeAt(point) > steepest)
            return false;
        const float offPath = layout.paint.DistanceToBare(point);
        // The distance is positive off the paths and negative on them, hence the change of sign. A
        // kind of radius 1 at scale 1.2 needs 1.2 either way, so its whole circle stays off the
        // path, or on it.
        if ((onPaths ? -offPath : offPath) < kind.radius * scale || !HasRoom(layout, point, kind, scale))
            return false;
        layout.Add({&kind, {Raised(point, rule["y"].AsFloat(height)), chance.Range(0, 360)}, scale});
        return true;
    });
}

void scatter::ShoreSpots(IslandLayout& layout, const JsonNode& rule)
{
    constexpr float dryFeet = 0.22f, spacing = 7;
    rule.AllowOnly({"count", "at", "along", "inside", "radius"});
    const Area area(rule);
    std::vector<Vec2> shore = layout.terrain.Contour(SeaLevel + dryFeet);
    Generator chance = GeneratorFor(rule);
    for (int wanted = rule["count"].AsInt(); wanted > 0;) {
        if (shore.empty())
            rule.Fail(fmt::format("has too little open beach for the last {} of its count", wanted));
        // Swapping the drawn point to the back makes removal cheap. Every pass removes one,
        // accepted or not, so the loop ends either with the count met or with the failure above.
        std::swap(shore[std::size_t(chance.Int(0, int(shore.size())))], shore.back());
        const Vec2 point = shore.back();
        shore.pop_back();
        if (area.Distance(point, 0) > 0 || layout.terrain.SlopeAt(point) > walkableSlope)
            continue;
        // Downhill from the beach is towards the water, which makes it the direction to cast in.
        const Pose pose{Raised(point, layout.terrain.HeightAt(point)), YawOf(layout.terrain.Downhill(point))};
        if (IsAnyNear(layout.fishingSpots, point, spacing) || IsAttractionNear(layout, point, spacing) ||
            layout.IsBuiltOn(point, 2) || !FacesOpenWater(layout, pose, shoreCast))
            continue;
        layout.fishingSpots.push_back({"FishingPoint", pose, rule});
        --wanted;
    }
}

std::vector<Site> scatter::PathPoints(const IslandLayout& layout, const JsonNode& rule, const std::string& name)
{
    constexpr float spacing = 3, clearance = 1.5f;
    rule.AllowOnly({"count", "at", "along", "inside", "radius"});
    std::vector<Site> sites;
    Generator chance = GeneratorFor(rule);
    // The test also reads the sites it fills, which keeps the points 3 apart from one another.
    const int wanting = Throw(rule, chance, [&](Vec2 point) {
        const float height = layout.terrain.HeightAt(point);
        if (height < SeaLevel + 1 || layout.paint.DistanceToBare(point) > 0 ||
            layout.terrain.SlopeAt(point) > walkableSlope || layout.IsBuiltOn(point, clearance) ||
            IsAnyNear(sites, point, spacing) || IsAttractionNear(layout, point, spacing))
            return false;
        // Numbers follow acceptance, so they run from 1 without gaps.
        sites.push_back({fmt::format("{}_{}", name, sites.size() + 1), {Raised(point, height)}, rule});
        return true;
    });
    if (wanting > 0)
        rule.Fail("has too little path for its count");
    return sites;
}

} // namespace Reelmoor
