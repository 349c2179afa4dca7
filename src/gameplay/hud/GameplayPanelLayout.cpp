/*
 * Builds the HUD's widgets, hooks the buttons to the panel's methods and binds the fields that its
 * code later shows, hides and fills. BuildGameplayLayout sets up the screen and then calls one
 * builder for each region: portrait, menus, hotbar, actions, chest arrow and notices. The
 * components added on the way, such as the experience bar and the rank, get their own references
 * here too. It must run before the panel's Start, which uses the bound fields without checking
 * them.
 */
#include "gameplay/hud/GameplayPanel.h"

#include "art/theme/Theme.h"
#include "engine/ui/Canvas.h"
#include "gameplay/hud/ChestArrow.h"
#include "gameplay/hud/CupPanel.h"
#include "gameplay/hud/ExperienceBar.h"
#include "gameplay/hud/widgets/PopupText.h"
#include "gameplay/hud/widgets/ShinyEffect.h"
#include "gameplay/hud/widgets/TextScaler.h"
#include "shop/hotbar/ItemSelectInGame.h"

namespace Reelmoor {
namespace {

using namespace theme;
using Hud = GameplayPanel;

constexpr float Margin = 26;

ButtonNode MenuButton(Hud& hud, const NodeBase& menu, std::string name, void (Hud::*handler)(), Sprite icon,
                      std::string caption)
{
    return menu.RoundButton(std::move(name), std::move(icon), std::move(caption)).Size(TouchSize).OnClick(hud, handler);
}

void BuildPortrait(Hud& hud)
{
    const Node portrait = Node(hud).Group("Portrait").At(anchors::TopLeft, {Margin - 6, -14}, Vec2(148));
    portrait.Clickable("OnPortraitClick").OnClick(hud, &Hud::OnWardrobeClick);
    portrait.Image("icons/frames/slot_blue");
    hud.boyAva = portrait.Icon("portrait/boy").Named("boyAva").Fill({10, 6, 10, 14});
    hud.girlAva = portrait.Icon("portrait/girl").Named("girlAva").Fill({10, 6, 10, 14}).Hidden();

    const BarNode bar = Node(hud).Bar(Blue).Named("Experience").At(anchors::TopLeft, {226, -104}, {404, 46});
    // Its Start writes to the text, the fill and the level at once, so all three are bound here.
    auto& experience = bar.Add<ExperienceBar>();
    experience.fillExp = bar.Filling().Named("fillExp");
    experience.expText = bar.Text().Named("expText").FontSize(30);
    const ImageNode star = bar.Icon("icons/star", 88).At(anchors::Left, {-52, 2});
    experience.levelText = star.Label("1", text::Caption).Named("levelText").FontSize(36).Fill({16, 24, 16, 14});

    // The portrait reaches 14 + 148 = 162 down and the column starts at 184, which leaves 22
    // between them.
    hud.questColumn = Node(hud)
                          .Stack(12)
                          .Named("QuestColumn")
                          .Align(anchors::Top)
                          .At(anchors::TopLeft, {Margin - 6, -184}, {480, 400});
}

void BuildRank(Hud& hud, const NodeBase& menu)
{
    const ButtonNode button = MenuButton(hud, menu, "ShowLeaderBoard", &Hud::ShowLeaderBoard, "icons/cup", "#1000");
    hud.cupPanel = button.Add<CupPanel>();
    // One label serves both fields. #1000 is there until CupPanel's Start writes the real rank.
    hud.rank = hud.cupPanel->txGold = button.Text().Named("rank").Tint(Gold);
}

void BuildMenus(Hud& hud)
{
    const LayoutNode top = Node(hud)
                               .Row(22)
                               .Named("TopMenu")
                               .Align(anchors::Right)
                               .At(anchors::TopRight, {-Margin, -16}, {900, TouchSize});
    BuildRank(hud, top);
    // RedDot turns the chain from the button to its dot, so the name and the field are the dot's,
    // and switching it off leaves the button alone.
    hud.redDaily =
        MenuButton(hud, top, "EventClick", &Hud::EventClick, "icons/calendar", "Daily").RedDot().Named("redDaily");
    hud.RedNotificationSideQuest =
        MenuButton(hud, top, "OnSideQuestClick", &Hud::OnSideQuestClick, "icons/quest", "Quests")
            .RedDot()
            .Named("RedNotificationSideQuest");
    MenuButton(hud, top, "OnShowIndex", &Hud::OnShowIndex, "icons/book", "Index");
    MenuButton(hud, top, "GoToHouse", &Hud::GoToHouse, "icons/home", "Home");
    MenuButton(hud, top, "OnSettingClick", &Hud::OnSettingClick, "icons/settings", "").Named("_btnSetting");

    const LayoutNode side = Node(hud)
                                .Column(28)
                                .Named("ShopMenu")
                                .Align(anchors::Top)
                                .At(anchors::TopRight, {-Margin, -164}, {TouchSize, 420});
    MenuButton(hud, side, "OnShopClick", &Hud::OnShopClick, "icons/rod", "Rods").Named("_btnShop");
    hud._redNotifyPlayerInfo = MenuButton(hud, side, "OnShopShow", &Hud::OnShopShow, "icons/outfit", "Outfits")
                                   .RedDot()
                                   .Named("_redNotifyPlayerInfo");
    MenuButton(hud, side, "OnWardrobeClick", &Hud::OnWardrobeClick, "icons/wardrobe", "Style");
}

void BuildHotbar(Hud& hud)
{
    const LayoutNode row = Node(hud).Row(14).Named("Hotbar").At(anchors::Bottom, {20, 22}, {1080, 140});
    MenuButton(hud, row, "OnShowFishPanel", &Hud::OnShowFishPanel, "icons/fish", "Fish");
    const Node slots = BuildHotbarLayout(row.Group("Slots").Rectangle());
    // Its height is 42 and it is raised by 42, so it stands right above the slots.
    hud._txtNameFishingRod = slots.Label("", text::Caption)
                                 .Named("_txtNameFishingRod")
                                 .At(anchors::TopLeft, {14, 42}, {420, 42})
                                 .Align(anchors::Left);
    hud.txtValue =
        MenuButton(hud, row, "OnInventoryClick", &Hud::OnInventoryClick, "icons/bag", "0/100").Text().Named("txtValue");
}

ButtonNode MainButton(const NodeBase& parent, std::string name, Sprite icon, std::string caption, Tone tone)
{
    const ButtonNode button = parent.RoundButton(std::move(name), std::move(icon), std::move(caption), tone).Size(250);
    // On a button of 250 the picture spans 50 to 200 across and 70 to 220 up, which leaves the
    // bottom for the caption.
    button.Picture().Stretch({0.2f, 0.28f}, {0.8f, 0.88f});
    button.Text().FontSize(48).Bottom(60, 26, 30);
    button.Face().Add<ShinyEffect>();
    return button;
}

void BuildActions(Hud& hud)
{
    // Either main button takes the place under the thumb, and the other stands above it when both are up.
    const LayoutNode main =
        Node(hud).Column(8).Named("Actions").Align(anchors::Bottom).At(anchors::BottomRight, {-178, 150}, {250, 600});
    // Made before the cast button, so it is the upper one. Two buttons of 250 with a gap of 8 need
    // 508 of the column's 600.
    const ButtonNode boat =
        MainButton(main, "OnThrow", "icons/boat", "Boat", Blue).Named("ThrowBoat").OnClick(hud, &Hud::OnThrow);
    hud.ThrowBoat = boat;
    hud._redNotifySummonBoat = boat.RedDot().Named("_redNotifySummonBoat").At(anchors::TopRight, {-16, -16});
    const ButtonNode cast = MainButton(main, "ThrowBait", "icons/cast", "Cast", Orange);
    hud.ThrowBait = cast;
    // A child of the cast button, so it goes away with it during automatic fishing.
    hud.goTextHold = cast.Label("Hold to cast", text::Caption).Named("goTextHold").Bottom(44, -44, -10).Hidden();
    hud.goTextHold->Add<TextScaler>();

    Node(hud)
        .RoundButton("OnJumpClick", "icons/jump", "", Navy)
        .Named("_btnJump")
        .At(anchors::BottomRight, {-Margin, 34}, Vec2(160))
        .OnClick(hud, &Hud::OnJumpClick);

    // Jump reaches 34 + 160 = 194 up, and this starts at 270, which leaves 76 between them.
    const Node automatic = Node(hud).Group("_btnAutoFishing").At(anchors::BottomRight, {-Margin, 270}, Vec2(TouchSize));
    automatic.Clickable("OnAutoFishingClick").OnClick(hud, &Hud::OnAutoFishingClick);
    const auto face = [&](std::string name, Tone tone, std::string caption, float spin) {
        const ImageNode disc = automatic.Image(DiscSprite(tone)).Named(std::move(name));
        disc.Icon("icons/auto").Stretch({0.14f, 0.18f}, {0.86f, 0.9f}).Spin(spin);
        disc.Label(std::move(caption), text::Caption).Bottom(44, -16, -18);
        return disc;
    };
    // The names tell what a click does: Auto is shown while automatic fishing is off, and Stop,
    // the one that spins, while it is on.
    hud._goOnAutoFishing = face("_goOnAutoFishing", Navy, "Auto", 0);
    hud._goOffAutoFishing = face("_goOffAutoFishing", Green, "Stop", -120);
}

Ref<SceneObject> Hint(const NodeBase& place, std::string name, std::string words)
{
    const LabelNode label = place.Label(std::move(words), text::Heading).Named(std::move(name)).Tint(Gold);
    // Built hidden, because a hint starts when ShowHint activates it.
    auto& popup = label.Fill().Hidden().Add<PopupText>();
    popup.text = label;
    popup.duration = 2.6f;
    popup.moveUpDistance = 50;
    return label;
}

void BuildNotices(Hud& hud)
{
    // The quest column reaches 20 + 480 = 500 from the left, so 520 clears it.
    const Node stage = Node(hud).Group("Stage").Fill({520, 170, 520, 220});
    hud.stage = stage;
    const Node hints = stage.Group("Hints").At(anchors::Bottom, {0, 130}, {720, 70});
    hints.Rectangle().SetPivot(anchors::Center);
    hud.baitText = Hint(hints, "baitText", "Cast into the water!");
    hud.escapeText = Hint(hints, "escapeText", "It got away!");
    hud.boatText = Hint(hints, "boatText", "Throw your boat onto the water!");

    // Beside the HUD and not in it, because the shops hide the HUD.
    const Node notice = Node(*hud.Object().Parent()).Panel(ButtonSprite(Red)).Named("txtNotMoney").Hidden();
    notice.At(anchors::Center, {0, 120}, {760, 150}).Add<Canvas>(panel_layers::Effects);
    const LayoutNode row = notice.Row(18).Fill({30, 10, 30, 26});
    row.Icon("icons/coins", 92);
    row.Label("Not enough money!", text::Title).FontSize(56);
    hud.txtNotMoney = notice;
}

void BuildChestArrow(Hud& hud)
{
    // The main buttons reach 178 + 250 = 428 in from the right, so an arrow kept inside 430 stays
    // off them.
    const Node boundary = Node(hud).Group("_boundaryImageRect").Fill({430, 170, 430, 190});
    // It points right, with its tip at the pivot.
    const Node arrow = boundary.Group("chestArrow").Size({170, 90}).Hidden();
    arrow.Rectangle().SetPivot(anchors::Right);
    // The icon bobs and not the arrow itself, whose position ChestArrow sets each frame.
    arrow.Icon("icons/arrow_right", 76).At(anchors::Right).Bob({8, 0});

    // Sits on the boundary, which stays active. On the arrow it would stop with it when there is
    // no chest, and could never switch it on again.
    auto& pointer = boundary.Add<ChestArrow>();
    pointer._boundaryImageRect = boundary;
    pointer.chestArrow = arrow;
    pointer.picture = arrow.Icon("icons/chest", 90).At(anchors::Left);
    // ChestArrow turns the chest back upright, so the pivot goes to the middle, to turn in place;
    // 45, half of 90, keeps it where it was.
    pointer.picture->Get<RectTransform>().SetPivot(anchors::Center).SetAnchoredPosition({45, 0});
}

} // namespace

void BuildGameplayLayout(GameplayPanel& hud)
{
    Screen(hud, panel_layers::Hud);
    // If it were disabled while hidden, OnDisable would remove its listeners, and a boat bought in
    // a shop would light no dot.
    hud.UiElement().startHidden = hud.UiElement().disableWhenHidden = false;
    BuildPortrait(hud);
    BuildMenus(hud);
    BuildHotbar(hud);
    BuildActions(hud);
    BuildChestArrow(hud);
    BuildNotices(hud);
}

} // namespace Reelmoor
