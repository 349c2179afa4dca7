#pragma once

#include "data/types/ItemTypes.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <boost/describe/class.hpp>

#include <map>
#include <string>
#include <vector>

namespace Reelmoor {

struct ShopUnitData {
    int ID = 0; // within its type; 0 is owned from the start
    std::string Name;
    Sprite Icon;
    Reelmoor::Color Color;
    bool IsAds = false;
    int Price = 0; // gold
    int GemPrice = 0;
    int AdCountRequired = 0;
    int CupPoint = 0;
    Reelmoor::SkinRarity SkinRarity{};
    bool IsPremiumItem = false;  // a piece of a premium set
    int AssociatedPremiumID = 0; // that set's ID in the Premium list

    bool BelongsToSet(int premiumId) const { return IsPremiumItem && AssociatedPremiumID == premiumId; }
};
BOOST_DESCRIBE_STRUCT(ShopUnitData, (),
                      (ID, Name, Icon, Color, IsAds, Price, GemPrice, AdCountRequired, CupPoint, SkinRarity,
                       IsPremiumItem, AssociatedPremiumID))

// The accessory catalogue.
struct ShopData {
    std::map<AccessoryType, std::vector<ShopUnitData>> shopdata;

    // Null, after an error in the log, for a type that has no list.
    const std::vector<ShopUnitData>* GetShopData(AccessoryType type) const;
    // Null when there is no such item.
    const ShopUnitData* Find(AccessoryType type, int id) const;
};

} // namespace Reelmoor
