#pragma once

#include "engine/ui/Widget.h"

namespace Reelmoor {

class Image;
class Label;
struct PrizeRow;

// A crate's prize with its rarity frame and bonuses, in the shop or on the strip.
class PrizeCard : public Widget {
public:
    Ref<SceneObject> alreadyOwned;
    Ref<Image> itemIcon;
    Ref<Image> Rarity; // optional
    Ref<Label> nameTxt, powerTxt, LuckTxt;

protected:
    void Draw(const PrizeRow& prize, bool markOwned);
};

// Fills the card's rectangle.
void BuildPrizeCardLayout(PrizeCard& card);

} // namespace Reelmoor
