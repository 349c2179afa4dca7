/*
 * Builds the wardrobe's object tree once and stores the parts that change later in the panel's
 * fields, so the panel's other methods only fill in text and switch things on or off.
 * BuildWardrobeLayout lays down the backdrop, the character, the profile card and the window,
 * whose tabs and offer row have builders of their own. Tiles are not made here: BuildTabs leaves
 * two templates on the panel, and BuildTile runs when one of them makes a tile. Touches go back
 * the other way, from the buttons and tiles into the panel's methods.
 */
#include "art/characters/Person.h"
#include "art/theme/Seascape.h"
#include "art/theme/Theme.h"
#include "engine/render/Camera.h"
#include "gameplay/hud/ExperienceBar.h"
#include "shop/outfits/PersonPreview.h"
#include "shop/outfits/SkinPreviewZone.h"
#include "shop/wardrobe/PlayerOutFit.h"
#include "shop/wardrobe/ShopPanel.h"
#include "shop/wardrobe/ShopSkinItem.h"
#include "shop/wardrobe/ShopToggleGroup.h"

namespace Reelmoor {

using namespace theme;

namespace {

struct TabLook {
    AccessoryType type;
    const char *caption, *icon;
};

// The order here is the order of the tabs. BuildTabs makes the shopItems entry of a type from its
// row, so a type without a row has no entry, and a lookup with at() throws for it.
constexpr TabLook Tabs[] = {
    {AccessoryType::Premium, "Sets", "icons/crown"},  {AccessoryType::Hair, "Hair", "icons/hair"},
    {AccessoryType::Hat, "Hats", "icons/hat"},        {AccessoryType::Face, "Faces", "icons/glasses"},
    {AccessoryType::Bag, "Bags", "icons/bag"},        {AccessoryType::Shirt, "Tops", "icons/outfit"},
    {AccessoryType::Trousers, "Legs", "icons/pants"}, {AccessoryType::Skin, "Skin", "icons/skin"},
};

// Fills exactly one of two labels: costText on an ordinary tile, priceText on a set. The other
// stays null, and ShopSkinItem tests for that before writing to either.
void BuildTile(SceneObject& object, ShopPanel& panel, bool isSet)
{
    const Node whole(object);
    auto& tile = whole.Add<ShopSkinItem>();
    // Sizes the price strip and also shifts the lock and cups: their offsets come to -78 and -116
    // on a set, -56 and -94 on an ordinary tile.
    const float costHeight = isSet ? 72 : 50;
    tile.rarityImage = whole.Image(frames::Slot).Named("rarityImage");
    if (isSet)
        whole.Rays(300, colors::White.WithAlpha(0.6f));
    tile.icon = whole.Icon().Named("icon").Fill(isSet ? Insets{-20, 96, -20, 92} : Insets{24, 50, 36, 66});
    tile.title = whole.Label({}, isSet ? text::Value : text::Caption).Named("title").Top(44, isSet ? 22 : 10, 10);

    // Lock, cup reward and price share one group, so ShopSkinItem::OnUsing hides them together
    // once the item is owned.
    const Node locked = whole.Group("locked");
    tile.locked = locked;
    locked.Icon("icons/lock", 44).At(anchors::TopLeft, {10, -costHeight - 6});
    const LabelNode cups = locked.Label({}, text::Caption).Named("cupPoint").Tint(Good);
    cups.At(anchors::TopRight, {-12, -costHeight - 44}, {80, 36}).Icon("icons/cup", 40).At(anchors::Top, {0, 38});
    tile.cupPoint = cups;
    const Node plate = locked.Panel(frames::Round, Ink.WithAlpha(0.78f)).Bottom(costHeight, 18, 18);
    const AmountNode cost = plate.Amount("icons/coin", {}, costHeight - 4).Fill();
    tile.costIcon = cost.Picture();
    // On a set this label carries ad progress, not a price, and stays empty when no ads are
    // needed.
    if (isSet)
        tile.priceText = cost.Text().Named("priceText");
    else
        tile.costText = cost.Text().FontSize(text::Caption.size);

    // The tick marks what the player wears and the highlight marks what is selected. Both sit
    // outside the locked group, so they still show on owned tiles.
    tile.selectingTick = whole.Icon("icons/check", 68).Named("selectingTick").At(anchors::BottomRight, {-12, 18});
    tile.selectingBg = whole.Highlight().Named("selectingBg");
    // The tile is captured by reference, so this handler must not run after the tile is gone.
    whole.Clickable("SetSelect").Named("Select").OnClick(tile, [&tile, panel = Ref(panel)] { panel->SetSelect(tile); });
}

// The row carries two components: ToggleGroup joins the toggles into one exclusive choice, and
// ShopToggleGroup shows the matching list and hides the buttons of the offer.
void BuildTabs(ShopPanel& panel, const LayoutNode& row, const Node& well)
{
    const Vec2 setTile{306, 514}, itemTile{226, 250};
    auto& exclusive = row.Add<ToggleGroup>();
    auto& group = row.Add<ShopToggleGroup>();
    group._shopPanel = panel;
    for (const auto& [type, caption, icon] : Tabs) {
        const bool isSets = type == AccessoryType::Premium;
        const ToggleNode tab = row.ToggleTab(fmt::format("{}Tab", type), {}).Width(TouchSize);
        tab.Icon(icon, 68).At(anchors::Top, {0, -8});
        tab.Label(caption, text::Caption).FontSize(30).Bottom(38, 14, 6);
        exclusive.Join(tab.Object().Get<Toggle>());
        // The sets tab starts on without a notification, so nothing else would show its list. The
        // SetActive call on the list below must therefore use the same condition.
        tab->SetOnWithoutNotify(isSets);
        group._toggles.push_back({type, tab});

        const Node list = well.ScrollGrid(isSets ? setTile : itemTile, 12).Scroller();
        list.Named(fmt::format("{}List", type)).Object().SetActive(isSets);
        // Indexing creates the map entry here. ShopToggleGroup::Start later finds the list with
        // at(), which needs that entry to exist.
        panel.shopItems[type].scrollRect = list;
    }

    // Templates run long after this function has returned, so the panel reference and isSet are
    // captured by value.
    const auto tileTemplate = [panel = Ref(panel)](bool isSet) {
        return Template("ShopSkinItem", [=](SceneObject& object) { BuildTile(object, *panel, isSet); });
    };
    panel.shopSkinItemTemplate = tileTemplate(false);
    panel.shopSkinItemTemplateA = tileTemplate(true);
}

// Cup total on the left, offer on the right. The hint and the buttons share the same space, and
// ShowOffer decides which of them has something to show.
void BuildOffer(ShopPanel& panel, const Node& foot)
{
    const AmountNode cups = foot.Counter("icons/cup").At(anchors::Left, {16, 0});
    panel.totalCup = cups.Text().Named("totalCup");
    panel.cupTarget = cups.Picture();
    // Sits on the counter's own picture, which is also cupTarget, so the shine appears where the
    // cups land. It stays hidden until DelayShowCup turns it on.
    const Node shine = cups.Picture().Group("cupFake").Hidden();
    shine.Rays(240);
    shine.Icon("icons/cup", 112).Pulse(0.1f);
    panel.cupFake = shine;

    // The inset of 340 keeps the offer clear of the cup counter.
    const Node place = foot.Group("Offer").Fill({340, 0, 0, 0});
    panel.hintText = place.Label({}, text::Body).Named("hintText").Fill({0, 0, 16, 0}).Align(anchors::Right);

    const LayoutNode buttons = place.Row().Align(anchors::Right);
    const ButtonNode gold = buttons.Button("BuyGoldButton", Green, {}, "icons/coin").Named("btnBuyGold");
    const ButtonNode gems = buttons.Button("BuyGemButton", Green, {}, "icons/gem").Named("btnBuyGem");
    const ButtonNode ads = buttons.AdButton("BuyRewardButton", {}).Named("btnBuyReward");
    panel.btnBuyGold = gold.OnClick(panel, &ShopPanel::BuyGoldButton);
    panel.txGold = gold.Text().Named("txGold");
    panel.btnBuyGem = gems.OnClick(panel, &ShopPanel::BuyGemButton);
    panel.txGem = gems.Text().Named("txGem");
    panel.btnBuyReward = ads.OnClick(panel, &ShopPanel::BuyRewardButton);
    panel.adCountText = ads.Text().Named("adCountText");
    panel.btnEquip =
        buttons.Button("EquipButton", Blue, "Wear").Named("btnEquip").OnClick(panel, &ShopPanel::EquipButton);
}

void BuildProfileCard(ShopPanel& panel, const Node& card)
{
    panel.inputName = card.Label({}, text::Heading).Named("inputName").Fill({30, 14, 160, 216}).Align(anchors::Left);
    panel.inputName->SetLiteral();
    const ButtonNode rename = card.RoundButton("OnChangeNameClicked", "icons/edit").At(anchors::TopRight, {-14, -14});
    panel._redNotification = rename.OnClick(panel, &ShopPanel::OnChangeNameClicked).RedDot().Named("_redNotification");

    const BarNode bar = card.Bar().At(anchors::TopLeft, {60, -86}, {490, 48});
    auto& experience = bar.Add<ExperienceBar>();
    panel.experienceBar = experience;
    experience.fillExp = bar.Filling().Named("fillExp");
    experience.expText = bar.Text().Named("currentExpText");
    const ImageNode star = bar.Icon("icons/star", 80).At(anchors::Left, {-42, 2});
    experience.levelText = star.Label({}, text::Caption).Named("levelText").Fill({12, 10, 12, 0});

    // Adds one figure with its caption and returns only the label for the number, which
    // ShowProfile rewrites. The field argument merely names the object.
    const auto figure = [](const LayoutNode& row, const char* field, const char* icon, const char* words) {
        const AmountNode amount = row.Amount(icon, {}, 54).Flexible().Align(anchors::Left);
        amount.Label(words, text::Caption).Tint(Color::Rgb(0xA8D8FF));
        return amount.Text().Named(field);
    };
    // Both rows are 60 high. The stats start 16 from the bottom and end at 76, just below the
    // money row at 78.
    const LayoutNode money = card.Row(12).Bottom(60, 78, 24), stats = card.Row(12).Bottom(60, 16, 24);
    panel._txtGold = figure(money, "_txtGold", "icons/coin", "Gold");
    panel.gemText = figure(money, "gemText", "icons/gem", "Gems");
    panel.strengthText = figure(stats, "strengthText", "icons/strength", "Power");
    panel.luckText = figure(stats, "luckText", "icons/luck", "Luck");
    panel.sellText = figure(stats, "sellText", "icons/coins", "Bonus");
}

// The outfit component and the touch zone both reach into the preview, so the preview has to be
// created before them.
void BuildPreview(ShopPanel& panel)
{
    constexpr int stageNumber = 2;
    const Node stand = Node(panel).Group("playerRawImage").At(anchors::Center, {}, {600, 720});
    panel.playerRawImage = stand;
    stand.Rays(800, colors::White.WithAlpha(0.55f)).At(anchors::Center, {0, 40});
    panel.preview = PersonPreview::OnIslet(stand.Rectangle(), Look{}, stageNumber);
    panel.previewOutFit = panel.preview->person->Object().Add<PlayerOutFit>(CharactorType::Player, true);
    stand.Add<SkinPreviewZone>().target = panel.preview->turntable;
}

} // namespace

// The character goes on the screen itself and the rest into the "panel" group, so that group can
// be hidden or moved without the character.
void BuildWardrobeLayout(ShopPanel& panel)
{
    // Over the wallet, whose figures are on the profile card.
    const Node screen = Screen(panel, panel_layers::Wallet + 1);
    Seascape(screen, 0.56f).whole.BlockTouches();
    panel.blankCamera = SceneObject::Create("BlankCamera").Add<Camera>();
    // With an empty mask the camera draws no objects, only its background colour. It starts
    // disabled, because it should take over only while the wardrobe is open.
    panel.blankCamera->cullingMask = 0;
    panel.blankCamera->background = Ink;
    panel.blankCamera->SetEnabled(false);
    BuildPreview(panel);

    const Node content = screen.Group("panel").Size({1920, 1080});
    panel.panel = content;
    BuildProfileCard(panel,
                     content.Panel(frames::Plate).Named("ProfileCard").At(anchors::Center, {-540, -372}, {720, 290}));

    // Card and window fit side by side: the card spans -900 to -180 across and the window -165 to
    // 925, which leaves a gap of 15 and stays within the half width of 960. Widening either means
    // moving the other.
    const WindowNode window = Frame(content, "Wardrobe", {1090, 990}).At(anchors::Center, {380, -26});
    panel.window = window.Rectangle();
    window.CloseButton("Close").OnClick(panel, &ShopPanel::Close);
    const LayoutNode stack = window.Body().Stack(12);
    const LayoutNode tabs = stack.Row(3).Named("Tabs").Height(TouchSize);
    panel.tabRow = tabs.Rectangle();
    // The inset panel is created in this call, after the tab row and before the foot, which puts
    // the lists between the two in the stack.
    BuildTabs(panel, tabs, stack.Panel(frames::Inset));
    BuildOffer(panel, stack.Group("Foot").Height(130));
}

} // namespace Reelmoor
