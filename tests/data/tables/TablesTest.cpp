/*
 * Checks lookups in the data tables, from gifts to icons, countries to flags and pets to scales,
 * and the turning of enumerator names into words for display. The table tests read the shared
 * tables or fill a small one by hand, and cover what a lookup gives when no row fits.
 */
#include "data/DisplayName.h"
#include "support/DataTest.h"

namespace Reelmoor {

namespace {

using TablesTest = DataTest;

TEST_F(TablesTest, AGiftShowsTheIconOfWhatItGrants)
{
    // A row's gift type decides which of its other fields picks the icon. Diamond needs no further
    // field, and a Hat row, which names no item here, gives a sprite with an empty name.
    const std::pair<PrizeRow, Sprite> cases[]{
        {{.GiftType = GiftType::CharacterType, .CharacterType = CharacterType::Kitty}, "outfit/Kitty"},
        {{.GiftType = GiftType::Ship, .BoatType = BoatType::Speedboat}, "boat/Speedboat"},
        {{.GiftType = GiftType::FishingRod, .FishingRodType = FishingRodType::Gold}, "rod/Gold"},
        {{.GiftType = GiftType::Pet, .PetType = PetType::Fox}, "pet/Fox"},
        {{.GiftType = GiftType::Diamond}, "icons/gems"},
        {{.GiftType = GiftType::Hat}, {}},
    };
    for (const auto& [gift, icon] : cases)
        EXPECT_EQ(Tables().SpriteCollection.GetSpriteGift(gift).Name(), icon.Name());
}

TEST_F(TablesTest, FlagsLineUpWithTheirEnumerationAndFallBackToWhite)
{
    const FlagDataCollection& flags = Tables().FlagDataCollection;
    // The enumerator serves as the index, so the rows must stay in the order of FlagType.
    EXPECT_EQ(flags.rawFlagData.rawFlags.at(std::size_t(FlagType::Vietnam)).FlagName, "Vietnam");
    EXPECT_EQ(flags.GetCountryFlag(flags.CountryName("ZW")), Sprite("flags/zw"));
    EXPECT_EQ(flags.GetCountryFlag(flags.CountryName("")), flags.whiteFlag);
}

TEST_F(TablesTest, APetsScaleIsItsLastRowsOrOne)
{
    PetScaleData scales;
    // Two rows for Fox: the later one wins whole, giving 2, 3, 4 and not the 9. Bunny has no row,
    // and an empty table has none at all, so both give 1.
    scales.rawPetDataData = {{{.PetType = PetType::Fox, .x = 9}, {.PetType = PetType::Fox, .x = 2, .y = 3, .z = 4}}};
    EXPECT_EQ(scales.GetScale(PetType::Fox), Vec3(2, 3, 4));
    EXPECT_EQ(scales.GetScale(PetType::Bunny), Vec3(1));
    EXPECT_EQ(PetScaleData().GetScale(PetType::Fox), Vec3(1));
}

TEST(DisplayNameTest, NamesBecomeWords)
{
    // A run of capitals stays together up to the one that begins the next word, so RGBMusic splits
    // as RGB and Music. A leading Rod_ moves to the end for Amber but is dropped for the trident,
    // and Peal gets its own spelling.
    const std::pair<std::string, std::string> cases[]{
        {DisplayName(FishType::SpottedEagleRay), "Spotted Eagle Ray"},
        {DisplayName(FishType::Peal), "Pearl"},
        {DisplayName(CharacterType::RGBMusic), "RGB Music"},
        {DisplayName(HouseRoom::home_fish_collection), "Home Fish Collection"},
        {DisplayName(FishingRodType::BBQRod), "BBQ Rod"},
        {DisplayName(FishingRodType::Rod_Amber), "Amber Rod"},
        {DisplayName(FishingRodType::Rod_Neptune_Trident), "Neptune Trident"},
    };
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
}

} // namespace

} // namespace Reelmoor
