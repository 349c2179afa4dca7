/*
 * Lays out the loading picture from back to front: the seascape, the logo, then the bar and its
 * label. It must run before the scene starts, because LoadingScene::Boot writes to imgFill and
 * Start collects the pictures and letters found here.
 */
#include "art/theme/Seascape.h"
#include "art/theme/Theme.h"
#include "engine/ui/Canvas.h"
#include "gameplay/hud/widgets/Text3d.h"
#include "scenes/loading/LoadingScene.h"

namespace Reelmoor {

using namespace theme;

namespace {

void AddSeascape(const Node& root)
{
    const Seascape sea(root, 0.38f);
    sea.distance.Rays(1900, colors::White.WithAlpha(0.3f)).At(anchors::Center, {0, 180}).Spin(-4);
    Seascape::Stand(sea.distance, "peaks", {0.56f, 0.345f}, {640, 220});
    Seascape::Stand(sea.distance, "harbour", {0.87f, 0.335f}, {660, 422});
    Drift(Seascape::Stand(sea.afloat, "boat", {0.21f, 0.225f}, {600, 450}), {0, 8}, 3, 0, 2.5f);
    Drift(Seascape::Stand(sea.afloat, "leaper", {0.43f, 0.245f}, {140, 140}), {0, 34}, 1.8f, 0, -22);
}

} // namespace

void BuildLoadingLayout(LoadingScene& scene)
{
    const Node root = scene.Object().Add<Canvas>();
    AddSeascape(root);
    Drift(root.Icon("icons/logo").At({0.5f, 0.92f}, {}, {1060, 385}), {0, 8}, 3.4f);

    const BarNode bar = root.Bar(Yellow).At(anchors::Bottom, {0, 44}, {1000, 60});
    scene.imgFill = bar.Filling().Named("imgFill");
    // Aligned left, so that the word stays still while the dots after it come and go.
    const LabelNode label =
        root.Label({}, text::Value).Named("loadingTxt").At(anchors::Bottom, {50, 110}, {260, 56}).Align(anchors::Left);
    auto& loading = label.Add<Text3d>();
    loading.loadingTxt = label;
    // LoadingScene::Start reads these texts to shape their letters ahead of the first picture.
    loading.loadings = {"Loading", "Loading.", "Loading..", "Loading..."};
}

} // namespace Reelmoor
