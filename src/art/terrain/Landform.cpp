/*
 * Works out the height of an island at any point by layering. BaseHeight turns the distance to the
 * nearest coast into sea floor, shelf, beach or land; Height adds the hills to that and then
 * blends in the levels in order, so a later level overrides an earlier one where they overlap.
 * AddPad uses Height itself, which makes the order of calls matter.
 */
#include "art/terrain/Landform.h"

#include "art/terrain/Noise.h"
#include "art/terrain/SeaLevel.h"
#include "engine/storage/Json.h"

namespace Reelmoor {
namespace {

constexpr float shelfWidth = 19; // from the waterline out to the sea floor
constexpr float beachWidth = 16; // from the waterline up to the land
constexpr float rollHeight = 0.4f, rollLength = 13;

} // namespace

Landform::Landform(const JsonNode& terrain) : landHeight(terrain["land"].AsFloat())
{
    for (const JsonNode& coast : terrain["coasts"].Items()) {
        coast.AllowOnly({"at", "along", "inside", "radius"});
        const Area& area = coasts.emplace_back(coast);
        // The ground slopes on for a shelf's width past the coast, so the bounds must take that
        // in.
        min = glm::min(min, area.Min() - shelfWidth);
        max = glm::max(max, area.Max() + shelfWidth);
    }
    if (coasts.empty())
        terrain["coasts"].Fail("should hold a coast");

    for (const JsonNode& hill : terrain["hills"].Items()) {
        hill.AllowOnly({"at", "along", "radius", "height", "sharpness", "ridges"});
        hills.push_back({Area(hill), hill["radius"].AsFloat(), hill["height"].AsFloat(), hill["sharpness"].AsFloat(0),
                         hill["ridges"].AsFloat(0)});
    }
    for (const JsonNode& level : terrain["levels"].Items()) {
        level.AllowOnly({"at", "along", "inside", "radius", "height", "endHeight", "edge"});
        levels.push_back({Area(level), level["height"].AsFloat(), {}, level["edge"].AsFloat(5)});
        if (level.Has("endHeight"))
            levels.back().endHeight = level["endHeight"].AsFloat();
    }
}

void Landform::AddPad(Vec2 center, float radius)
{
    constexpr float bank = 4;
    // Height is taken before the pad joins the list, so the pad rests on the hills and levels
    // added so far.
    levels.push_back({Area(center, radius), Height(center), {}, bank});
}

float Landform::BaseHeight(Vec2 point) const
{
    // Starting at the full shelf makes everything farther out exactly SeaFloor, and lets Distance
    // stop early beyond it.
    float offshore = shelfWidth;
    for (const Area& coast : coasts)
        offshore = std::min(offshore, coast.Distance(point, shelfWidth));
    if (offshore > 0) {
        // The bed drops gently at first, then faster: halfway out, it is 0.425 of the way down.
        const float out = offshore / shelfWidth;
        return Lerp(SeaLevel, SeaFloor, out * (0.7f + 0.3f * out));
    }
    // The beach is steep at the water and eases off at the top: 8 in gives 0.5, which is 0.75 of
    // the rise. The square keeps the rolls away from the waterline.
    const float inland = Clamp01(-offshore / beachWidth);
    return Lerp(SeaLevel, landHeight, inland * (2 - inland)) +
           inland * inland * rollHeight * noise::Smooth(point / rollLength, 1);
}

float Landform::Height(Vec2 point) const
{
    float height = BaseHeight(point);
    for (const Hill& hill : hills) {
        // 0 at the foot and 1 on the centre line. Outside, only the sign matters, hence a reach of
        // 0.
        float rise = -hill.area.Distance(point, 0) / hill.radius;
        if (rise <= 0)
            continue;
        // Folding the noise at zero leaves sharp crests between the gullies. The factor 4 * rise *
        // (1 - rise) peaks halfway up and vanishes at foot and top, so those stay put.
        const float gully = std::abs(noise::Smooth(point * 3.5f / hill.radius, 2));
        rise = Clamp01(rise - hill.ridges * gully * 4 * rise * (1 - rise));
        // At a rise of 0.5 a dome stands at 0.5 of its height and a full peak at 0.25.
        height += hill.height * Lerp(glm::smoothstep(0.f, 1.f, rise), rise * rise, hill.sharpness);
    }
    for (const Level& level : levels) {
        const float outside = level.area.Distance(point, level.edge);
        if (outside >= level.edge)
            continue;
        const float wanted =
            level.endHeight ? Lerp(level.height, *level.endHeight, level.area.Progress(point)) : level.height;
        // Inside, `outside` is negative and the level wins entirely; halfway over the bank the two
        // heights count equally.
        height = Lerp(wanted, height, glm::smoothstep(0.f, level.edge, outside));
    }
    return height;
}

} // namespace Reelmoor
