#pragma once

#include "art/theme/Nodes.h"

namespace Reelmoor {

// A species' card in the book and in the picker: its picture in a rarity frame, over its name.
struct FishCardLayout {
    static inline const Vec2 Size{200, 300};

    explicit FishCardLayout(const theme::Node& card);

    theme::ImageNode frame, picture;
    theme::LabelNode rarity, name;
    theme::ImageNode mark; // of the chosen card; hidden
};

} // namespace Reelmoor
