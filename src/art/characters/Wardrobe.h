#pragma once

#include "art/characters/Look.h"
#include "engine/math/Color.h"

#include <map>
#include <vector>

namespace Reelmoor {

// How much of the hair a hat hides. A hood leaves only the fringe.
BOOST_DEFINE_ENUM_CLASS(HatCover, None, Crown, All)

// What fills one slot of a person: pieces of that slot's recipe, and the colours to build them in.
struct Garment {
    struct Piece {
        std::string model;
        HatCover hiddenBy = HatCover::None; // the least cover that hides it; None for a piece that always shows
    };

    std::vector<Piece> pieces;
    std::map<std::string, Color> colors;
    HatCover covers = HatCover::None;
};

// A person's garments by slot. Skin is the bare head.
struct Costume {
    BodyType body = BodyType::Boy;
    std::map<AccessoryType, Garment> garments;
};

// Who wears what: the files of assets/models/people/wardrobe/.
class Wardrobe {
public:
    // Read once. Broken data throws a ContentError.
    static const Wardrobe& Current();

    // The look's costume with its accessories on. An unknown accessory is left off; an unknown costume throws.
    Costume Resolve(const Look& look) const;

    std::vector<std::string> CostumeNames() const;
    // Ascending, from 0.
    std::vector<int> AccessoryIds(AccessoryType type) const;

private:
    static Wardrobe Load();
    int WornId(const Look& look, AccessoryType slot) const;

    std::map<std::string, Costume, std::less<>> costumes;
    std::map<AccessoryType, std::map<int, Garment>> accessories;
    std::map<int, std::map<AccessoryType, int>> premiumSets;
};

} // namespace Reelmoor
