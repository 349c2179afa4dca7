/*
 * Composes the scene from back to front in the order its children are made: sky and clouds, the
 * far waves, then the two nearer ones. Drift sets each picture moving through its Motion, with
 * differing periods and phases so that they do not swing together.
 */
#include "art/theme/Seascape.h"

namespace Reelmoor::theme {
namespace {

// The nearer waves stand at these shares of the horizon's height.
constexpr float MidWaves = 0.76f, NearWaves = 0.53f;

void AddWaves(const Node& view, const char* name, float horizon, float share, float period)
{
    constexpr float sway = 60, depth = 0.74f;
    // With a horizon of 0.5, the near waves run from 0.5 * (0.53 - 0.74) = -0.105 up to 0.265. The
    // 480 spare at each side hides the sway of 60.
    const ImageNode waves = view.Image(std::string("icons/loading/") + name)
                                .Stretch({0, horizon * (share - depth)}, {1, horizon * share}, {-480, 0});
    Drift(waves, {sway, 3}, period);
}

} // namespace

Seascape::Seascape(const NodeBase& parent, float horizon)
    : whole(parent.Group("Seascape").Rectangle().CoverScreen()), distance(whole.Group("Distance")),
      afloat(whole.Group("Afloat"))
{
    distance.Image("icons/loading/sky").Stretch({0, horizon * MidWaves}, {1, 1}, -8);
    Drift(Stand(distance, "cloud", {0.09f, 0.8f}, {360, 150}), {40, 0}, 14);
    Drift(Stand(distance, "cloud", {0.9f, 0.83f}, {300, 125}), {30, 0}, 11, 0.4f);
    Drift(Stand(distance, "cloud", {0.37f, horizon + 0.08f}, {220, 92}), {24, 0}, 12, 0.7f);
    // Far waves go inside `afloat`, so whatever is added there later covers them but stays behind
    // the middle waves.
    AddWaves(afloat, "sea_far", horizon, 1, 9);
    AddWaves(whole, "sea_mid", horizon, MidWaves, -7);
    AddWaves(whole, "sea_near", horizon, NearWaves, 6);
}

ImageNode Seascape::Stand(const Node& layer, const char* name, Vec2 spot, Vec2 size)
{
    const ImageNode picture = layer.Icon(std::string("icons/loading/") + name).At(spot, {}, size);
    // At puts the pivot at the anchor, so this must come after it for the foot to rest on the
    // spot.
    picture.Rectangle().SetPivot(anchors::Bottom);
    return picture;
}

// Overwrites all four values, so omitted arguments reset phase and rocking to zero; pulse and spin
// are kept.
void Drift(const ImageNode& picture, Vec2 sway, float period, float phase, float rockDegrees)
{
    Motion& motion = picture.Animation();
    motion.sway = sway;
    motion.period = period;
    motion.phase = phase;
    motion.rockDegrees = rockDegrees;
}

} // namespace Reelmoor::theme
