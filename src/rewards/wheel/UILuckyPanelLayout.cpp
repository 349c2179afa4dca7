/*
 * Builds the wheel's screen, with the wheel, its pointer and the toast on the left and a window
 * with the jackpot, the progress bar and the spin buttons on the right. BuildLuckyLayout makes the
 * two halves and passes them to helpers, which add their nodes and store in the panel those it
 * changes later. Cells are stored by index, which must match the order of the session's items.
 * Texts and icons that depend on the profile or session start empty and are filled when the panel
 * opens.
 */
#include "rewards/wheel/UILuckyPanel.h"

#include "art/theme/Confetti.h"
#include "art/theme/Theme.h"
#include "gameplay/hud/widgets/TextScaler.h"
#include "gameplay/sound/SoundManager.h"
#include "rewards/prizes/Ticker.h"
#include "rewards/wheel/ItemOnSpin.h"

namespace Reelmoor {
namespace {

using namespace theme;

constexpr float wheelSize = 880;

ItemOnSpin& AddWedge(const Node& face, int index)
{
    const Node wedge = face.Group("Wedge");
    // Turning the whole wedge carries its prize round the hub. The minus sign makes the cells run
    // clockwise: with eight slots, index 2 would stand at -90 degrees, a quarter turn to the right
    // of the top.
    wedge.Object().SetLocalEulerAngles({0, 0, -UILuckyPanel::cellDegrees * float(index)});
    // The index counts from 0 and slots from 1.
    const bool isJackpot = index + 1 == jackpotSlot;
    const Node prize = wedge.Group("ItemOnSpin").At(anchors::Center, {0, 270}, {200, 190});
    if (isJackpot)
        prize.Rays(230);
    auto& cell = prize.Add<ItemOnSpin>();
    // The jackpot's icon is larger and centred. The others sit 30 off centre, which leaves room
    // for the amount label along the top.
    cell.itemIcon =
        prize.Icon({}, isJackpot ? 170 : 104).Named("itemIcon").At(anchors::Center, {0, isJackpot ? 0 : -30});
    cell.qualityTxt = prize.Label({}, text::Value).Named("qualityTxt").Top(54, 16);
    return cell;
}

void AddWheel(UILuckyPanel& panel, const Node& wheel)
{
    wheel.Rays(1300, Color::Rgb(0x8FDCFF, 0.45f));
    const Node face = wheel.Icon("icons/wheel_face", wheelSize).Named("spinRect");
    // Only the face is turned, and the wedges with it. The hub, pointer, rays and toast hang from
    // the wheel node instead, so they stay upright.
    panel.spinRect = face;
    for (int i = 0; i < wheelSlotCount; ++i)
        panel.itemOnSpin.push_back(AddWedge(face, i));
    wheel.Icon(DiscSprite(Yellow), 170).Icon("icons/star", 104).At(anchors::Center, {0, 6});

    const ImageNode pointer = wheel.Icon("icons/pointer", 130).Named("pointer").At(anchors::Top, {0, 2});
    pointer.Rectangle().SetPivot({0.5f, 0.67f}); // its pin
    // Replaces the offset given by At, now that the pivot has moved.
    pointer.Rectangle().SetAnchoredPosition({0, 14});
    panel.pointer = pointer.Add<Ticker>();
    panel.sparkles = Sparkles(wheel, anchors::Center, {0, 280});
}

void AddToast(UILuckyPanel& panel, const Node& wheel)
{
    // Starts hidden; ShowToastReward switches it on and its timer switches it off again.
    const Node toast =
        wheel.Panel(frames::Round, Ink).Named("toastObj").At(anchors::Center, {0, -40}, {860, 150}).Hidden();
    toast.Highlight();
    panel.toastObj = toast;
    panel.toastIcon = toast.Icon({}, 130).At(anchors::Left, {24, 0});
    panel.toastTxt = toast.Label({}, text::Heading).Named("toastTxt").Fill({164, 10, 30, 10});
}

void AddJackpot(UILuckyPanel& panel, const Node& card)
{
    const Node showcase = card.Group("Showcase").Top(270, 20);
    showcase.Rays(340, Color::Rgb(0xFFAB14, 0.8f));
    // The icon is empty until UpdatePrizeDisplay finds the session's jackpot.
    panel.ItemPrize = showcase.Icon({}, 250).Named("ItemPrize").Bob({0, 6});
    card.Tag("JACKPOT").At(anchors::TopLeft, {16, -18}, {200, 60});
    panel.itemInfoBtn = card.RoundButton("ToggleItemInfoPanel", "icons/info", "Odds")
                            .Named("itemInfoBtn")
                            .At(anchors::TopRight, {-16, -14}, Vec2(TouchSize))
                            .OnClick(panel, &UILuckyPanel::ToggleItemInfoPanel);

    const Node plate = card.Panel(frames::Round, Ink).Bottom(124, 92, 30);
    panel.textInfo = plate.Label({}, text::Value).Named("textInfo").FontSize(44).Fill({16, 4});
    const BarNode bar = card.Bar(Yellow).Bottom(56, 24, 30);
    // Empty at first, so that the first UpdateProgressBar has the bar grow from nothing.
    bar.Filling()->SetFillAmount(0);
    panel.fillCount = bar.Filling().Named("fillCount");
    panel.textCountDownSpinleft = bar.Text().Named("textCountDownSpinleft");
}

ButtonNode SpinButton(UILuckyPanel& panel, const NodeBase& row, int times)
{
    const ButtonNode button = row.Button("Spin", Green, fmt::format("Spin x{}", times)).Size({330, 170});
    // The caption keeps to the top 64 of the button's 170, since the price or the word FREE takes
    // the bottom 62.
    button.Text().Top(64);
    // The count is captured by value because the handler outlives this call. The panel is captured
    // by reference, so it has to outlive the button.
    return button.OnClick(panel, [&panel, times] { panel.Spin(times); });
}

AmountNode Price(const NodeBase& button, int gems)
{
    // The number is written once, from the cost as it stands when the layout is built.
    return button.Amount("icons/gem", std::to_string(gems), 62).Bottom(62, 30);
}

void AddSpinButtons(UILuckyPanel& panel, const Node& body)
{
    const LayoutNode row = body.Row(24).Bottom(170, 40);
    const ButtonNode once = SpinButton(panel, row, 1).Named("spin1Btn");
    panel.spin1Btn = once;
    const AmountNode price = Price(once, panel.spin1Cost).Named("spin1timeobj");
    panel.spin1timeobj = price;
    panel.spin1Price = price.Text();
    // Has the same place as the price above; ShowFreeSpin shows one of the two at a time.
    panel.freeTxt = once.Label("FREE", text::Heading).Named("freeTxt").Tint(Gold).Bottom(62, 30);
    panel.freeTxt->Add<TextScaler>();
    // Centred under the single spin's button: two buttons of 330 with a gap of 24 put the left
    // one's centre at -(330 + 24) / 2 = -177.
    panel.textCountDownFreeTime = body.Label({}, text::Body)
                                      .Named("textCountDownFreeTime")
                                      .FontSize(34)
                                      .At(anchors::Bottom, {-177, -8}, {330, 48});

    const ButtonNode tenTimes = SpinButton(panel, row, 10).Named("spin10Btn");
    panel.spin10Btn = tenTimes;
    panel.spin10Price = Price(tenTimes, panel.spin10Cost).Text();
}

} // namespace

void BuildLuckyLayout(UILuckyPanel& panel)
{
    const Node screen = Screen(panel, panel_layers::Window, true);
    panel.UiElement().disableWhenHidden = false;
    panel.UiElement().backgroundColor = Color::Rgb(0x111C45);

    // With a width of 880 and its centre at -440, the wheel ends at the middle of the screen. The
    // window, 800 wide around 470, begins at 70.
    const Node wheel = screen.Group("Wheel").At(anchors::Center, {-440, -64}, Vec2(wheelSize));
    AddWheel(panel, wheel);
    AddToast(panel, wheel);

    const WindowNode window = Frame(screen, "Lucky Wheel", {800, 900}).At(anchors::Center, {470, -30});
    // The click belongs to the button and not to Close, which also runs when the player steps off
    // the ground before the wheel.
    panel.closeBtn = window.CloseButton("Close").Named("closeBtn").OnClick(panel, [&panel] {
        PlayClick();
        panel.Close();
    });
    AddJackpot(panel, window.Body().Panel(frames::Inset).Top(510));
    AddSpinButtons(panel, window.Body());
    panel.confetti = Confetti(screen, anchors::Center, {-200, 200});
}

} // namespace Reelmoor
