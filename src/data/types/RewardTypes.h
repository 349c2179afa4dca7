#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Reelmoor {

// The prize of a calendar, crate or wheel row. Diamond is gems.
BOOST_DEFINE_FIXED_ENUM_CLASS(GiftType, std::uint8_t, Diamond, Gold, Outfit, Ship, FishingRod, Premium, Hair, Hat, Face,
                              Bag, Shirt, Trousers, Skin, CharacterType, Pet)

// The reward of a quest, chest, ad break or unlock station.
BOOST_DEFINE_ENUM_CLASS(RewardType, Gold, rod, Fish, Boat, Balo, Face, Skin, Shirt, Hat, Pant, Diamond, Both, Tripple)

BOOST_DEFINE_FIXED_ENUM_CLASS(CrateType, std::uint8_t, CosmicCrate, LuxuryCrate)

enum class ChestRarity : std::uint8_t { Rare = 1, Epic, Legendary };
BOOST_DESCRIBE_ENUM(ChestRarity, Rare, Epic, Legendary)

} // namespace Reelmoor
