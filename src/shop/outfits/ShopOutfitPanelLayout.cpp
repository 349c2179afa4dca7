/*
 * Builds the shop, with the player's side on the left and a sheet of two tabs on the right, and
 * hands the widgets that change later to the panel and the cards. Each outfit and pet gets a card
 * in the order the data gives. Outfit cards are also listed in the panel, which refreshes them
 * itself, while pet cards are just added to their grid.
 */
#include "data/GameData.h"
#include "shop/cards/CardLayout.h"
#include "shop/cards/PetShopItem.h"
#include "shop/cards/ShopOutfitItem.h"
#include "shop/outfits/ShopOutfitPanel.h"
#include "shop/outfits/SkinPreviewZone.h"

namespace Reelmoor {

using namespace theme;

namespace {

// Returns the card so that the caller can list it in `panel.outfits`; SetOutfitsInfo would pass
// over an unlisted card.
ShopOutfitItem& AddOutfitCard(const LayoutNode& grid, CharacterType outfit)
{
    auto [card, layout] = CardLayout::Add<ShopOutfitItem>(grid, outfit);
    card.characterType = outfit;
    layout.whole.Clickable("OnPreview").OnClick(card, &ShopOutfitItem::OnPreview);
    card.power = layout.Stat("power", "icons/strength");
    card.luck = layout.Stat("luck", "icons/luck");
    card.locked = CardLayout::Lock(layout.whole);
    card.cupPoint = CardLayout::Cups(layout.picture);

    const Node foot = layout.AddFoot("Wear", "Wearing");
    // One label under two names: `owned` is the use text itself, and the alias adds the second
    // name to its object. AddFoot has to come first.
    card.owned = card.useText;
    card.owned->Object().AddAlias("owned");
    card.treasure = CardLayout::Face(foot, Navy, "icons/crate", "Crate").Named("treasure");
    // Price returns the holder and its text, and `tie` stores them in that order.
    std::tie(card.video, card.videoCount) = CardLayout::Price(foot, BuyType::Video, "video", "videoCount");
    return card;
}

// Where a pet that is not for sale comes from.
void AddSource(const Node& lock, const Node& foot, BuyType source)
{
    // Pets got in other ways add nothing here.
    if (source != BuyType::Treasure && source != BuyType::Spin)
        return;
    // Takes the foot's height, so the foot must be built first. As a child of the lock, the sign
    // comes and goes with it.
    const Node place = lock.Group().Bottom(foot.Rectangle().Size().y, 14, 14);
    if (source == BuyType::Spin)
        CardLayout::Face(place, Navy, "icons/wheel", "Wheel");
    else
        CardLayout::Face(place, Navy, "icons/crate", "Crate");
}

void AddPetCard(const LayoutNode& grid, PetType pet)
{
    auto [card, layout] = CardLayout::Add<PetShopItem>(grid, pet);
    card.petType = pet;
    layout.whole.Clickable("OnlyWatchVideo").OnClick(card, &PetShopItem::OnlyWatchVideo);
    card.strength = layout.Stat("strength", "icons/strength");
    card.luck = layout.Stat("luck", "icons/luck");
    card.glow = layout.Glow();

    const Node foot = layout.AddFoot("Call", "Rest", Orange);
    // Holds the lock, the cup count and the source sign, so switching this one object shows or
    // hides all three.
    const Node lock = layout.whole.Group("LockIcon");
    card.LockIcon = lock;
    card.CupText = CardLayout::Cups(CardLayout::Lock(lock)).Named("CupText").Tint(Good);
    AddSource(lock, foot, RowOf(pet).BuyType);

    // The free face and all three prices are made for every pet, whatever its BuyType; the layout
    // does not choose between them.
    card.freeHolder = CardLayout::Face(foot, Green, "icons/gift", "Free").Named("freeHolder");
    std::tie(card.DollarHolder, card.DollarText) = CardLayout::Price(foot, BuyType::Gold, "DollarHolder", "DollarText");
    std::tie(card.DiamondHolder, card.DiamondText) =
        CardLayout::Price(foot, BuyType::Diamond, "DiamondHolder", "DiamondText");
    std::tie(card.videoIcon, card.adcountText) = CardLayout::Price(foot, BuyType::Video, "videoIcon", "adcountText");
}

// Beside the sheet: the player, who turns under a finger, above their name and stats.
void BuildPlayerSide(ShopOutfitPanel& panel)
{
    // Width kept free for the sheet. A screen 1920 wide leaves 840, enough for the plate's 760.
    constexpr float sheetRoom = 1080;
    const Node side = Node(panel).Group("SkinPreviewZone").Fill({0, 0, sheetRoom, 0});
    // Dragging and OnClose both use the zone's `target` without testing it, so it must be set
    // before the shop is used.
    panel.SkinPreviewZone = side.Add<SkinPreviewZone>();

    const Node plate = side.Panel(frames::Plate).Named("PlayerPlate").At(anchors::Bottom, {0, 30}, {760, 160});
    // In a plate 160 high the name takes 12 to 76 and the stats 80 to 144. The right margin of 160
    // on both leaves room for the edit button.
    panel.playerName = plate.Label({}, text::Heading).Named("playerName").Fill({30, 12, 160, 84});
    panel.playerName->SetLiteral();
    const LayoutNode stats = plate.Row(20).Fill({24, 80, 160, 16});
    panel.powerTxt = stats.Amount("icons/strength", {}, 54).Text().Named("powerTxt");
    panel.luckTxt = stats.Amount("icons/luck", {}, 54).Text().Named("luckTxt");
    plate.RoundButton("OnChangeNameClicked", "icons/edit")
        .At(anchors::Right, {-16, 0})
        .OnClick(panel, &ShopOutfitPanel::OnChangeNameClicked);
}

} // namespace

void BuildOutfitShopLayout(ShopOutfitPanel& panel)
{
    BuildPlayerSide(panel);
    const WindowNode sheet = Sheet(panel, "Outfits & Pets");
    sheet.CloseButton("OnClose").OnClick(panel, &ShopOutfitPanel::OnClose);
    const LayoutNode stack = sheet.Body().Stack(10);

    const LayoutNode tabs = stack.Row().Height(TouchSize);
    const ButtonNode outfitsTab = tabs.Tab("ShowOutfits", "Outfits", "icons/outfit").Width(340);
    const ButtonNode petsTab = tabs.Tab("ShowPets", "Pets", "icons/pet").Width(340);
    panel.outfitsTabLit = outfitsTab.OnClick(panel, &ShopOutfitPanel::ShowOutfits).Selected();
    panel.petsTabLit = petsTab.OnClick(panel, &ShopOutfitPanel::ShowPets).Selected().Hidden();
    // The shop starts on the outfits, so this mark is lit while the pets' mark and scroller start
    // hidden. ShowPage switches all four from then on.
    panel.outfitsTabLit->SetActive(true);

    const Node well = stack.Panel(frames::Inset);
    // Both grids share the well, which is why one of them has to be hidden.
    const LayoutNode outfits = well.ScrollGrid(CardLayout::ShopSize), pets = well.ScrollGrid(CardLayout::ShopSize);
    for (const CharacterType outfit : OutfitsInOrder())
        panel.outfits.push_back(AddOutfitCard(outfits, outfit));
    for (const PetType pet : PetsInOrder())
        AddPetCard(pets, pet);
    panel.scrollRect = outfits.Scroller().Named("scrollRect");
    panel.petScrollRect = pets.Scroller().Named("petScrollRect").Hidden();
}

} // namespace Reelmoor
