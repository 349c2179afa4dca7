#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

// The numbers of these values are in players' saves and index the item tables: only ever append.

namespace Reelmoor {

// Ten species an island: HomePort, CoconutIsle, SnowPeak, VolcanoIsland. Default is "no fish".
BOOST_DEFINE_ENUM_CLASS(FishType, CandyBasslet, Crab, SeaHorse, Octopus, BleekersDamsel, PufferFish, SeaTurtle,
                        BabyShark, WhaleShark, Sailfish, ClownFish, BlueTang, BlueShrimp, RedCoral, SpeckledButterfly,
                        JamTang, PazamaCardinal, WhiteShark, Whale, MonsterMegalodon, Penguin, Lobster, BluefinTuna,
                        Seal, Squid, SpottedEagleRay, Swordfish, KingCrab, Orca, IceDragon, StarFish, BluebandedGoby,
                        DominoDamsel, BumblebeeGrouper, Clam, LeatherbackTurtle, Peal, AngelShark, MantaRay, Kraken,
                        Default)

// Rod_Normal is the starting rod.
BOOST_DEFINE_ENUM_CLASS(FishingRodType, Basic, Silver, Gold, Diamond, Shark, BBQRod, ChainsawRod, CatHeadRod,
                        MonsterRod, KrakenRod, Rod_Amber, Rod_Astra, Rod_Carbon, Rod_Cosmic, Rod_Crystallized,
                        Rod_Cursed, Rod_Forsaken, Rod_Jelly, Rod_Lava, Rod_Luck, Rod_Neptune_Trident, Rod_Normal,
                        Rod_Golden, Rod_Ice)

// Default is "no boat" and Raft the starting one. SpeedBoat and Speedboat are different boats.
BOOST_DEFINE_FIXED_ENUM_CLASS(BoatType, std::uint8_t, Default, Raft, Boat, Pontoon, SpeedBoat, PirateShip, MedievalShip,
                              KittyShip, BirdyShip, DarknessShip, GhostShip, Sunwake, Merrowind, BlackCat, Hoverboat,
                              Jetski, Kayak, Sharky, Speedboat)

// The outfits: those before GirlDefault dress the boy, the rest the girl.
BOOST_DEFINE_FIXED_ENUM_CLASS(CharacterType, std::uint8_t, Default, Adventurer, DevilClown, DivineSentinel, HyperNova,
                              KeyboardHero, RGBMusic, ThunderPumkin, GirlDefault, BlackAngel, Butterfly, CatGodess,
                              CutePink, CuteUnicorn, Kitty, AnimeFighter)

// Default is "no pet".
BOOST_DEFINE_FIXED_ENUM_CLASS(PetType, std::uint8_t, Default, CelestialDragon, FlamingCrogi, NightWindDear,
                              UniCornPirazel, WickedEmpyreanDragon, Bunny, DeerBig, FairyButterfly, FireAnt, FourHead,
                              Fox, PoliceDog, WhiteDragon, Bonece, Cappuchino)

// The names are also the save keys of the accessory records.
BOOST_DEFINE_FIXED_ENUM_CLASS(AccessoryType, std::uint8_t, Premium, Hair, Hat, Face, Bag, Shirt, Trousers, Skin)

BOOST_DEFINE_ENUM_CLASS(FishRarity, Common, Rare, Epic, Legend, Mythic)
BOOST_DEFINE_ENUM_CLASS(FishingRodRarity, Common, Rare, Epic, Legend, Mythic)
BOOST_DEFINE_ENUM_CLASS(BoatRarity, Common, Rare, Epic, Legend, Mythic)

// For outfits, pets and accessories. Here mythic ranks below legend.
BOOST_DEFINE_FIXED_ENUM_CLASS(SkinRarity, std::uint8_t, common, rare, epic, mythic, legend)

// How an item is obtained. The shops act on the first four; Video is rewarded ads, Diamond is gems.
BOOST_DEFINE_FIXED_ENUM_CLASS(BuyType, std::uint8_t, Free, Video, Gold, Diamond, Spin, IAP, Daily, Chest, Treasure)

// The kinds of tab in the bag.
BOOST_DEFINE_FIXED_ENUM_CLASS(BarType, std::uint8_t, Rod, Fish, Boat, Balo, Face, Skin, Shirt, Hat, Pant, Ship, Pet)

} // namespace Reelmoor
