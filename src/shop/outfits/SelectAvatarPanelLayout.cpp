#include "art/characters/Person.h"
#include "art/theme/Theme.h"
#include "shop/outfits/PersonPreview.h"
#include "shop/outfits/SelectAvatarPanel.h"

namespace Reelmoor {

using namespace theme;

namespace {

// The whole of it is one button: the character, waving from an islet, over their name.
ButtonNode AddChoice(const LayoutNode& row, BodyType body, Tone tone, Sprite badge)
{
    constexpr float wavePause = 3.6f, turnInward = 14;
    const bool isBoy = body == BodyType::Boy;
    const std::string name(EnumName(body));
    const Node choice = row.Group().Size({680, 880});
    choice.Rays(900, Color::Rgb(isBoy ? 0xA8E6FF : 0xFFD0EC, 0.75f)).At(anchors::Center, {0, 60});
    choice.Image("icons/islet").At(anchors::Bottom, {0, 60}, {640, 240});

    const ImageNode picture = choice.Image().At(anchors::Bottom, {0, 150}, {640, 800});
    auto& preview = picture.Add<PersonPreview>(Look::Of(body), int(body), Vec2(640, 800));
    preview.turntable->SetEulerAngles({0, isBoy ? -turnInward : turnInward, 0});
    preview.wavePause = wavePause;
    preview.firstWave = isBoy ? 0.1f : wavePause / 2;

    const LayoutNode plate = choice.Panel(ButtonSprite(tone)).At(anchors::Bottom, {}, {380, 130}).Pulse(0.03f).Row(14);
    plate.Padding({0, 0, 0, 12}).Icon(std::move(badge), 84);
    plate.Label(name, text::Title);
    return choice.Clickable("Select" + name);
}

} // namespace

void BuildSelectAvatarLayout(SelectAvatarPanel& panel)
{
    panel.UiElement().backgroundColor = Color::Rgb(0x123C78, 0.72f);
    const Node page = Screen(panel, panel_layers::Popup, true).Group("Page").Size({1800, 1060});
    const LayoutNode choices = page.Row(140).Bottom(880, 10);
    AddChoice(choices, BodyType::Boy, Blue, "icons/boy").OnClick(panel, &SelectAvatarPanel::SelectBoy);
    AddChoice(choices, BodyType::Girl, Purple, "icons/girl").OnClick(panel, &SelectAvatarPanel::SelectGirl);
    page.Label("or", text::Title).Tint(Gold).At(anchors::Center, {0, -40}, {140, 90});
    page.Ribbon("Who's going fishing?").At(anchors::Top, {0, -20}).Width(940);
}

} // namespace Reelmoor
