/*
 * Builds the luck meter as a canvas in the world and hands its widgets to the LuckBar, which
 * fills, tints and moves them while a cast is charged.
 */
#include "gameplay/fishing/LuckBar.h"

#include "art/theme/Theme.h"
#include "engine/ui/WorldCanvas.h"
#include "gameplay/camera/CameraFoward.h"

namespace Reelmoor {

LuckBar& BuildLuckBarLayout(SceneObject& object)
{
    using namespace theme;
    object.SetActive(false);
    object.Add<WorldCanvas>().depthTest = false;
    object.Add<CameraFoward>();
    auto& bar = object.Add<LuckBar>();

    const Node meter = Node(object).Group("Meter").At(anchors::Center, {150, 0}, {60, 300});
    bar.glow = meter.Rays(300).At(anchors::Center, {0, 172});
    meter.Image("icons/frames/meter");
    const ImageNode fill = meter.Image("icons/frames/meter_fill").Named("_imgLuckBar").Fill({10, 10});
    // Must grow upwards, because LuckBar raises the number and the mark to the same level as the
    // fill.
    fill->fill = Image::Fill::FromBottom;
    bar._imgLuckBar = fill;
    meter.Icon("icons/luck", 84).At(anchors::Center, {0, 176}).Pulse();

    // Centred, since LuckBar sets the height as an offset from the middle of the bar.
    bar._imgIndicator = meter.Icon("icons/frames/meter_mark").Named("_imgIndicator").At(anchors::Center, {}, {84, 28});
    bar._txtLuck =
        meter.Label("", text::Title).Named("_txtLuck").At(anchors::Center, {250, 0}, {400, 80}).Align(anchors::Left);
    return bar;
}

} // namespace Reelmoor
