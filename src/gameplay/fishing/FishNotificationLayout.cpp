#include "gameplay/fishing/FishNotification.h"

#include "art/theme/Theme.h"
#include "engine/ui/ParticleImage.h"

namespace Reelmoor {

void BuildFishNotificationLayout(FishNotification& panel)
{
    using namespace theme;
    const Node toast = Toast(panel, {860, 150}, 180);
    // Over the fish buyer's window and under the money, which it crosses as it slides in on a narrow screen.
    panel.UiElement().layer = panel_layers::Wallet - 1;

    toast.Panel(frames::Plate); // twice, so that the labels of distant islands do not show through

    const Node emblem = toast.Group("Emblem");
    emblem.Rectangle().Pin(anchors::Left, {84, 0}, Vec2(180));
    panel._aura = emblem.Icon({}, 300).Named("_aura").Spin();
    panel._icon = emblem.Icon({}, 130).Named("_icon");
    const ImageNode fish = emblem.Icon({}, 190).Named("_icon2");
    fish.Animation().rockDegrees = 7;
    panel._icon2 = fish;
    panel.fullBag = emblem.Icon("icons/bag", 120).Named("fullBag");
    panel._iconCoin = "icons/coins";
    panel._auraCoin = "icons/rays";

    auto& coins = emblem.Group("_coinBurst").Size(10).Add<ParticleImage>();
    coins.SetSprite("icons/coin");
    coins.count = 18;
    coins.size = 56;
    coins.spread = 300;
    coins.gravity = 700;
    coins.spin = 300;
    panel._coinBurst = coins;

    const LayoutNode words = toast.Stack(0).Fill({186, 12, 24, 14});
    const LabelNode message = words.Label("", text::Value).Named("_txtNoti").Flexible();
    message->SetWrap();
    panel._txtNoti = message;
    panel.detail = words.Label("", text::Caption).Named("detail").Height(46);
}

} // namespace Reelmoor
