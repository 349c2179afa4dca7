#pragma once

#include "art/theme/Theme.h"
#include "data/DisplayName.h"
#include "shop/cards/shopItem.h"

#include <vector>

namespace Reelmoor {

// The pieces that item cards are laid out with. From the top a card has its name, its picture, its stats and, in a
// shop, a foot that looks like a button.
class CardLayout {
public:
    static inline const Vec2 BagSize{288, 336}, ShopSize{288, 456};

    // A card named after its item, "BasicCard", in a grid of cells of one of those sizes.
    template <class Card, class Type>
    static std::pair<Card&, CardLayout> Add(const theme::NodeBase& grid, Type item)
    {
        const theme::Node node = grid.Panel(theme::frames::Slot).Named(fmt::format("{}Card", item));
        Card& card = node.Add<Card>();
        return {card, CardLayout(card, DisplayName(item))};
    }

    theme::LabelNode Stat(std::string field, Sprite icon) const;
    // Behind the picture, hidden to begin with.
    theme::Node Glow() const;
    // A padlock over the picture, in a group of the picture's size within `parent`, which spans the card.
    static theme::Node Lock(const theme::NodeBase& parent);
    // In the lower corner of the picture, or of a lock's group.
    static theme::LabelNode Cups(const theme::NodeBase& parent);

    // The foot, showing what a tap does to an owned item and to one in use. Other faces go over that.
    theme::Node AddFoot(std::string useWords, std::string inUseWords, theme::Tone inUseTone = theme::Grey) const;
    static theme::AmountNode Face(const theme::NodeBase& foot, theme::Tone tone, Sprite icon, std::string words = {});
    // A face with a price in gold, gems or ads: the face and its text, under those two names.
    static std::pair<Ref<SceneObject>, Ref<Label>> Price(const theme::NodeBase& foot, BuyType currency,
                                                         std::string faceName, std::string textName);

    theme::Node whole, picture;

private:
    CardLayout(shopItem& card, std::string name);

    shopItem& card;
    theme::LayoutNode stats;
};

// The items of a kind that exist as things, in the order that cards list them: by rarity, then by what they add.
std::vector<FishingRodType> RodsInOrder();
std::vector<BoatType> BoatsInOrder();
std::vector<CharacterType> OutfitsInOrder();
std::vector<PetType> PetsInOrder();

} // namespace Reelmoor
