/*
 * Builds the first-start choice: a sea filling the screen, a ribbon with the question, and two big
 * buttons side by side. AddChoice makes each button with its own live preview, and a press goes
 * through SelectAvatarItem to the panel.
 */
#include "art/characters/Person.h"
#include "art/theme/Seascape.h"
#include "art/theme/Theme.h"
#include "shop/outfits/PersonPreview.h"
#include "shop/outfits/SelectAvatarPanel.h"

namespace Reelmoor {

using namespace theme;

namespace {

// The whole of it is one button: the character, waving from an islet, over their name.
void AddChoice(const LayoutNode& row, BodyType body, Tone tone, Sprite badge)
{
    constexpr float wavePause = 3.6f, turnInward = 14;
    const bool isBoy = body == BodyType::Boy;
    // The enum's own name is both the label players read and the end of the button's name.
    const std::string name(EnumName(body));
    const Node choice = row.Group().Size({680, 880});
    choice.Rays(900, colors::White.WithAlpha(0.6f)).At(anchors::Center, {0, 60});

    const Node stand = choice.Group("Stand").At(anchors::Bottom, {0, 60}, {720, 880});
    // The body's number doubles as the stage number, which keeps the two previews on separate
    // stages.
    auto& preview = PersonPreview::OnIslet(stand.Rectangle(), Look::Of(body), int(body));
    preview.turntable->SetEulerAngles({0, isBoy ? -turnInward : turnInward, 0});
    preview.wavePause = wavePause;
    // The boy waves at 0.1, 3.7 and 7.3 seconds and the girl at 1.8 and 5.4, so they take turns.
    preview.firstWave = isBoy ? 0.1f : wavePause / 2;

    const LayoutNode plate = choice.Panel(ButtonSprite(tone)).At(anchors::Bottom, {}, {380, 130}).Pulse(0.03f).Row(14);
    plate.Padding({0, 0, 0, 12}).Icon(std::move(badge), 84);
    plate.Label(name, text::Title);
    const ButtonNode button = choice.Clickable("Select" + name);
    auto& item = button.Add<SelectAvatarItem>();
    // Needed for the girl's button, since the field starts out true.
    item.isMale = isBoy;
    button.OnClick(item, &SelectAvatarItem::Select);
}

} // namespace

void BuildSelectAvatarLayout(SelectAvatarPanel& panel)
{
    const Node screen = Screen(panel, panel_layers::Popup);
    // Straight from the loading screen's sea, with no glimpse of the world between.
    panel.UiElement().inAnimation = {};
    const Seascape sea(screen, 0.46f);
    // Keeps touches from reaching what lies behind the panel.
    sea.whole.BlockTouches();
    Seascape::Stand(sea.distance, "peaks", {0.08f, 0.425f}, {640, 220});
    Seascape::Stand(sea.distance, "harbour", {0.93f, 0.415f}, {500, 320});
    Drift(Seascape::Stand(sea.afloat, "leaper", {0.5f, 0.31f}, {150, 150}), {0, 34}, 1.8f, 0, -22);

    const Node page = screen.Group("Page").Size({1800, 1060});
    // Two choices of 680 with 140 between them take 1500 of the page's 1800.
    const LayoutNode choices = page.Row(140).Bottom(880, 10);
    // The boy goes in first, on the left, as the inward turns in AddChoice expect.
    AddChoice(choices, BodyType::Boy, Blue, "icons/boy");
    AddChoice(choices, BodyType::Girl, Purple, "icons/girl");
    page.Ribbon("Who's going fishing?").At(anchors::Top, {0, -20}).Width(940);
}

} // namespace Reelmoor
