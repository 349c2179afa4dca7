/*
 * Builds the strength bar's nodes under the given stage and hands StrengthBar those it animates.
 * The root starts hidden until SetInfo activates it. The fishing reference is not filled in here,
 * and the bar's tick and Show both dereference it, so the caller must set it before a fight.
 */
#include "gameplay/fishing/StrengthBar.h"

#include "art/theme/Theme.h"
#include "gameplay/hud/widgets/TextScaler.h"

namespace Reelmoor {

StrengthBar& BuildStrengthBarLayout(RectTransform& stage)
{
    using namespace theme;
    const Node root = Node(stage).Group("strengthBar").Hidden();
    root.Rectangle().Pin(anchors::Top, {0, -150}, {760, 88});
    auto& bar = root.Add<StrengthBar>();

    // The player's green pushes the fish's red towards the bag.
    root.Image(ButtonSprite(Navy)).Fill({0, -4, 0, -14});
    const Node track = root.Group("Track").Fill({16, 12});
    track.Image(FillSprite(Red));
    bar._imgStrengthBar = track.Image(FillSprite(Green)).Named("_imgStrengthBar");
    bar._imgStrengthBa2 = track.Image(frames::Pill).Named("_imgStrengthBa2");
    root.Icon("icons/bag", 116).At(anchors::Right, {70, 4});

    // The marker takes the position, swelling and tilt set by StrengthBar, while the icon inside
    // it rocks by itself. Separate nodes keep the two motions from overwriting each other.
    const ImageNode marker = track.Icon(DiscSprite(Cream), 132).Named("_pos");
    ImageNode fish = marker.Icon("icons/fish").Stretch({0.12f, 0.16f}, {0.88f, 0.92f});
    fish.Animation().rockDegrees = 12;
    fish.Animation().period = 0.3f;
    bar._pos = marker;

    const LabelNode cheer = root.Label("", text::Title).Named("cheer").Top(76, -104);
    cheer.Add<TextScaler>();
    bar.cheer = cheer;
    return bar;
}

} // namespace Reelmoor
