/*
 * Lays out item cards from theme nodes and gives the card component references to the parts it
 * will fill; it also decides the order of items in the grids. The constructor makes what all cards
 * share, and later calls add stats, a glow, a lock or a foot where a card needs them. Positions
 * are derived from a few shared heights, so changing one moves the parts that depend on it.
 */
#include "shop/cards/CardLayout.h"

#include "art/theme/IconAndText.h"
#include "data/GameData.h"

#include <algorithm>

namespace Reelmoor {

using namespace theme;

namespace {

// The stats start at 14 + 42 + 180 - 2 = 234 and end at 318, inside a bag card of 336. On a shop
// card of 456 the foot starts at 456 - 120 - 14 = 322, just below them. Two stat lines of 38 fit
// into the 84.
constexpr float rim = 14, nameHeight = 42, pictureHeight = 180, statsHeight = 84, statHeight = 38, footHeight = 120;

// The picture and the lock share this placement, so that they cover the same area. The parent has
// to span the whole card for that.
Node OverPicture(const NodeBase& card, std::string name)
{
    return card.Group(std::move(name)).Top(pictureHeight, rim + nameHeight - 4, rim);
}

// Sorts all values of the enum by a key taken from their table rows, so each value needs a row,
// even one that the caller erases afterwards. The sort is stable: items with equal keys stay in
// the enum's order.
template <class Type, class Key>
std::vector<Type> SortedBy(Key key)
{
    std::vector<Type> items(std::begin(EnumValues<Type>), std::end(EnumValues<Type>));
    std::ranges::stable_sort(items, {}, [&](Type item) { return key(RowOf(item)); });
    return items;
}

} // namespace

// The picture and the stats are built from whole, which therefore has to stay declared before them
// in the class. The card is kept by reference and has to outlive the layout.
CardLayout::CardLayout(shopItem& card, std::string name)
    : whole(card.Object()), picture(OverPicture(whole, "Picture")), card(card),
      stats(whole.Panel(frames::Round, Ink.WithAlpha(0.78f))
                .Named("Stats")
                .Top(statsHeight, rim + nameHeight + pictureHeight - 2, rim + 4)
                .Stack(0)
                .Padding({54, 0, 14, 0}))
{
    card.rarityBg = whole;
    // A long name runs on to a second line, over the top of the picture.
    whole.Label(std::move(name), text::Caption)
        .Named("Name")
        .Top(2 * nameHeight, rim, rim)
        .Align(anchors::Top)
        .FontSize(30)
        ->SetWrap();
    // Sets a slender rod off from a frame of its own colour.
    picture.Icon("icons/glow").Fill(-26).Tint(colors::White.WithAlpha(0.7f));
    card.itemImg = picture.Icon().Named("itemImg").Fill();
    card.SelectingBg = whole.Group("SelectingBg").Hidden();
    // AddFoot later finds this child by the name "Highlight".
    Node(*card.SelectingBg).Highlight();
    card.SelectingTick =
        picture.Icon("icons/check", 64).Named("SelectingTick").At(anchors::BottomRight, {-6, 6}).Hidden();
}

LabelNode CardLayout::Stat(std::string field, Sprite icon) const
{
    const LabelNode line =
        stats.Label({}, text::Caption).Named(std::move(field)).Height(statHeight).Align(anchors::Left);
    // The icon hangs out to the left of its label: 38 wide plus a gap of 6 takes 44 of the 54
    // units of padding that the stats leave there.
    line.Icon(std::move(icon), statHeight).At(anchors::Left, {-statHeight - 6, 0});
    return line;
}

Node CardLayout::Glow() const
{
    const Node glow = picture.Rays(pictureHeight * 1.4f, colors::White).Named("glow").Hidden();
    // Added last, the rays would be drawn over the picture; as first sibling they lie behind it.
    glow.Object().SetSiblingIndex(0);
    return glow;
}

Node CardLayout::Lock(const NodeBase& parent)
{
    const Node lock = OverPicture(parent, "locked");
    lock.Icon("icons/lock", 52).At(anchors::TopLeft, {4, -6});
    return lock;
}

LabelNode CardLayout::Cups(const NodeBase& parent)
{
    const LabelNode cups = parent.Label({}, text::Caption)
                               .Named("cupPoint")
                               .At(anchors::BottomRight, {-8, 4}, {76, 38})
                               .Align(anchors::Right);
    cups.Icon("icons/cup", 46).At(anchors::TopRight, {0, 44});
    return cups;
}

Node CardLayout::AddFoot(std::string useWords, std::string inUseWords, Tone inUseTone) const
{
    const Node foot = whole.Group("Foot").Bottom(footHeight, rim, rim);
    foot.Panel(ButtonSprite(Blue)).Named("ownedBg");
    // Copied, not moved, because the label at the end still needs the words.
    card.useWords = useWords;
    card.inUseWords = std::move(inUseWords);
    // The face of an item in use comes and goes with its highlight.
    const Node inUse = Node(*card.SelectingBg);
    // Moved from the card into the foot after ownedBg and before the label, so that the in-use
    // face covers the first and leaves the words readable.
    inUse.Object().SetParent(&foot.Object());
    inUse.Fill().Panel(ButtonSprite(inUseTone));
    // Now that its parent is the foot, the highlight has to reach out to surround the card again.
    // Upwards that is 120 + 14 - 456 - 8 = -330, where the foot starts 322 below the card's top;
    // on the other sides it is -22 against a rim of 14. It thus stands out by 8 all round, on
    // cards of ShopSize.
    Node(*inUse.Object().FindChild("Highlight"))
        .Fill({-rim - 8, footHeight + rim - ShopSize.y - 8, -rim - 8, -rim - 8});
    card.useText = foot.Label(std::move(useWords), text::Heading).Named("ownedText").Fill({20, 10, 20, 26});
    return foot;
}

AmountNode CardLayout::Face(const NodeBase& foot, Tone tone, Sprite icon, std::string words)
{
    const Node face = foot.Panel(ButtonSprite(tone));
    IconAndText::Build(face, {20, 16, 18, 30}, std::move(icon), std::move(words), text::Heading);
    return face;
}

std::pair<Ref<SceneObject>, Ref<Label>> CardLayout::Price(const NodeBase& foot, BuyType currency, std::string faceName,
                                                          std::string textName)
{
    // Video gets the ad face and Gold the coin; every other currency falls through to the gem.
    const AmountNode face = currency == BuyType::Video
                                ? Face(foot, Yellow, "icons/ad")
                                : Face(foot, Green, currency == BuyType::Gold ? "icons/coin" : "icons/gem");
    return {face.Named(std::move(faceName)), face.Text().Named(std::move(textName))};
}

std::vector<FishingRodType> RodsInOrder()
{
    // Tuples compare from the left, so strength counts only between rods of equal rarity, and luck
    // only when strength is equal too.
    return SortedBy<FishingRodType>(
        [](const auto& row) { return std::tuple(row.FishingRodRarity, row.FishingRodStrength, row.luck); });
}

std::vector<BoatType> BoatsInOrder()
{
    auto boats = SortedBy<BoatType>([](const auto& row) { return std::tuple(row.BoatRarity, row.BoatSpeed); });
    std::erase(boats, BoatType::Default);
    return boats;
}

// Of outfits and pets, what only a prize can bring comes last.
std::vector<CharacterType> OutfitsInOrder()
{
    // False sorts before true, which puts Treasure items last. Within each group the sum decides:
    // 3 + 4 comes before 5 + 5.
    return SortedBy<CharacterType>(
        [](const auto& row) { return std::tuple(row.BuyType == BuyType::Treasure, row.Power + row.Luck); });
}

std::vector<PetType> PetsInOrder()
{
    auto pets = SortedBy<PetType>([](const auto& row) {
        // Unlike outfits, pets from a Spin also go to the end.
        return std::tuple(row.BuyType == BuyType::Treasure || row.BuyType == BuyType::Spin, row.Power + row.Luck);
    });
    std::erase(pets, PetType::Default);
    return pets;
}

} // namespace Reelmoor
