#include "art/theme/Theme.h"
#include "engine/ui/Canvas.h"
#include "scenes/loading/LoadingScene.h"

namespace Reelmoor {

using namespace theme;

namespace {

void Drift(const ImageNode& picture, Vec2 sway, float period, float phase = 0, float rockDegrees = 0)
{
    Motion& motion = picture.Animation();
    motion.sway = sway;
    motion.period = period;
    motion.phase = phase;
    motion.rockDegrees = rockDegrees;
}

// Everything stands on a point given as fractions of the screen, so the picture spreads with it.
ImageNode Stand(const Node& view, const char* name, Vec2 spot, Vec2 size)
{
    const ImageNode picture = view.Icon(std::string("icons/loading/") + name).At(spot, {}, size);
    picture.Rectangle().SetPivot(anchors::Bottom);
    return picture;
}

void AddWaves(const Node& view, const char* name, float top, float period)
{
    constexpr float sway = 60;
    const ImageNode waves =
        view.Image(std::string("icons/loading/") + name).Stretch({0, top - 0.28f}, {1, top}, {-480, 0});
    Drift(waves, {sway, 3}, period);
}

void AddSeascape(const Node& view)
{
    view.Image("icons/loading/sky").Stretch({0, 0.3f}, {1, 1}, -8);
    view.Rays(1900, colors::White.WithAlpha(0.3f)).At(anchors::Center, {0, 180}).Spin(-4);
    Drift(Stand(view, "cloud", {0.09f, 0.8f}, {360, 150}), {40, 0}, 14);
    Drift(Stand(view, "cloud", {0.9f, 0.83f}, {300, 125}), {30, 0}, 11, 0.4f);
    Drift(Stand(view, "cloud", {0.37f, 0.46f}, {220, 92}), {24, 0}, 12, 0.7f);
    Stand(view, "peaks", {0.56f, 0.345f}, {640, 220});
    Stand(view, "harbour", {0.87f, 0.335f}, {660, 422});
    AddWaves(view, "sea_far", 0.38f, 9);
    Drift(Stand(view, "boat", {0.21f, 0.225f}, {600, 450}), {0, 8}, 3, 0, 2.5f);
    Drift(Stand(view, "leaper", {0.43f, 0.245f}, {140, 140}), {0, 34}, 1.8f, 0, -22);
    AddWaves(view, "sea_mid", 0.29f, -7);
    AddWaves(view, "sea_near", 0.2f, 6);
}

} // namespace

void BuildLoadingLayout(LoadingScene& scene)
{
    const Node root = scene.Object().Add<Canvas>();
    AddSeascape(root.Group("Seascape").Rectangle().CoverScreen());
    Drift(root.Icon("icons/logo").At({0.5f, 0.92f}, {}, {1060, 385}), {0, 8}, 3.4f);

    const BarNode bar = root.Bar(Yellow).At(anchors::Bottom, {0, 44}, {1000, 60});
    scene.imgFill = bar.Filling().Named("imgFill");
    scene.loadingTxt =
        root.Label({}, text::Value).Named("loadingTxt").At(anchors::Bottom, {50, 110}, {260, 56}).Align(anchors::Left);
    scene.loadings = {"Loading", "Loading.", "Loading..", "Loading..."};
}

} // namespace Reelmoor
