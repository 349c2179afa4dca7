/*
 * Pins down the save format: the key names, the value types, and what happens to values that
 * cannot be used. Tests either start the game on prepared Prefs or play through the profile and
 * compare what is stored with literals. Loading replaces bad values in memory, so a test must save
 * before it can see the corrected ones in Prefs. Because saves already on players' devices use
 * these keys, a failing literal here usually means old progress would no longer load.
 */
#include "engine/storage/Prefs.h"
#include "support/DataTest.h"

namespace Reelmoor {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SaveFormatTest : public DataTest {
protected:
    // Starts the game on a save that holds these values.
    void LaunchWith(const PrefValues& values)
    {
        // Restart makes the running game save, so the values have to be written after it, and
        // before the manager that loads them is spawned.
        Restart();
        for (const auto& [key, value] : values)
            Prefs::Set(key, value);
        Spawn<GameManager>();
    }

    static void ExpectStored(const PrefValues& values)
    {
        for (const auto& [key, value] : values) {
            // The presence check keeps the lookup below from throwing. It ends only this function,
            // so the calling test carries on.
            ASSERT_TRUE(Prefs::HasKey(key)) << key;
            EXPECT_EQ(Prefs::All().at(key), value) << key;
        }
    }

    // "0,0,1,0" for a list of 4 that owns item 2.
    static std::string Owning(std::size_t item, std::size_t count)
    {
        std::string list;
        // Every entry gets a comma in front, and the first is cut off at the end. An index beyond
        // the count marks nothing, so Owning(99, 24) means that none of 24 is owned. A count of 0
        // would make substr throw.
        for (std::size_t index = 0; index < count; ++index)
            list += index == item ? ",1" : ",0";
        return list.substr(1);
    }

    // A value that is not the default under every key that Save writes.
    const PrefValues veteran{
        {"Gold", 11},
        {"gem", 12},
        {"Cup", 13},
        {"Rank", 14},
        {"Level", 15},
        {"exp", 16},
        {"maxexp", 17},
        {"catch_f_c", 18},
        {"strength", 1.5},
        {"luck", 2.5},
        {"sellFishMultiplier", 3.5},
        {"name", "Ana"},
        {"Rod_type", 3},
        {"Boat_type", 4},
        {"Outfit_type", 5},
        {"r_s", Owning(3, 24)},
        {"b_s", Owning(4, 19)},
        {"o_s", Owning(5, 16)},
        {"pet_s", Owning(6, 16)},
        {"f_s", Owning(7, 41)},
        {"active_pets", R"({"pets":[6,2]})"},
        {"HasAcceptedQuest", 1},
        {"HasClaimedQuest", 1},
        {"LevelChainQuest", 6},
        {"currentProgressChainQuest", 2},
        {"CompletedChainQuests", "1,2"},
        {"AcceptedSideQuests", "52,51"},
        {"CompletedSideQuests", "51"},
        {"ActiveSideQuestId", 52},
        {"free_first_chest", 1},
        {"free_first_chest_video", 1},
        {"GiftRodEpicGiven", 1},
        {"TUTORIAL_CLICK_THROWBAIT", 1},
        {"TUTORIAL_PULL_FISH_UP", 1},
        {"TUTORIAL_COMPLETE_2", 1},
        {"Unlocked_Crab", 1},
        {"caught_fish_weights", R"({"items":[{"type":1,"weight":0.5}]})"},
        {"best_caught_weights", R"({"items":[{"type":1,"weight":1.25}]})"},
    };
};

TEST_F(SaveFormatTest, ANewPlayerOwnsNothingAndHoldsTheStartingGear)
{
    // Written out explicitly, so the defaults can be read from Prefs. Holding rod 21 does not make
    // it owned: the list of rods stays all zeros.
    Profile().Save();
    ExpectStored({{"Gold", 0},
                  {"Level", 1},
                  {"Rank", 1000},
                  {"name", "Player"},
                  {"Rod_type", 21},
                  {"Boat_type", 1},
                  {"Outfit_type", 0},
                  {"Fish_type", 40},
                  {"ActiveSideQuestId", -1},
                  {"r_s", Owning(99, 24)},
                  {"CompletedChainQuests", ""},
                  {"Unlocked_Default", 0}});
    // Asking changes the answer: the first call reports the tutorial and the second no longer
    // does, so the two lines cannot be swapped.
    EXPECT_TRUE(Profile().IsHaveTutorial());
    EXPECT_FALSE(Profile().IsHaveTutorial());
}

TEST_F(SaveFormatTest, EveryValueLoadedIsSavedUnderTheSameKeyAndType)
{
    LaunchWith(veteran);
    const PlayerProfile& profile = Profile();
    EXPECT_THAT((std::array{profile.Gold, profile.Gem, profile.CupPoint, profile.Rank, profile.Level, profile.Exp,
                            profile.MaxExp}),
                ElementsAre(11, 12, 13, 14, 15, 16, 17));
    // These are the items at positions 3, 4, 5 and 6 of the four ownership lists, which ties each
    // position in the saved text to its enum value. Reordering an enum would hand players
    // different items.
    EXPECT_TRUE(profile.GetRodUnlock(FishingRodType::Diamond) && profile.GetBoatUnlock(BoatType::SpeedBoat) &&
                profile.GetOutfitUnlock(CharacterType::KeyboardHero) && profile.GetPetUnlock(PetType::Bunny));

    // Without the deletion the values put there at launch would satisfy the check by themselves.
    // Now each one must have been written again by the save that Restart brings about.
    for (const auto& entry : veteran)
        Prefs::DeleteKey(entry.first);
    Restart();
    ExpectStored(veteran);
}

TEST_F(SaveFormatTest, CollectionsSaveThemselvesAsTheyChangeAndComeBack)
{
    PlayerProfile& profile = Profile();
    // Nothing below calls Save; each change has to reach Prefs by itself.
    profile.AddFishToInventory(FishType::Octopus, FishRarity::Rare);
    profile.AddFishWeight(FishType::Octopus, 4.5f);
    // The second catch is lighter, so the two records part: the latest weight becomes 2.25 and the
    // best stays 4.5.
    profile.AddFishWeight(FishType::Octopus, 2.25f);
    profile.IncrementRodVideoWatchedCount(FishingRodType::Rod_Cosmic);
    profile.IncrementRodVideoWatchedCount(FishingRodType::Rod_Cosmic);
    profile.IncrementBoatVideoWatchedCount(BoatType::Jetski);
    profile.IncrementOutfitVideoWatchedCount(CharacterType::Kitty);
    profile.MarkRoomItemBuilt(HouseRoom::home_kitchen, 2, "Stove");
    // Building the same item twice must leave a single record.
    profile.MarkRoomItemBuilt(HouseRoom::home_kitchen, 2, "Stove");
    profile.SaveLuckySpinSession({0, 3, 6, 9, 12, 15, 18, 21});
    profile.IncrementSpinCount();
    profile.IncrementSavedSlotIndex(3);
    profile.IncrementBigPrizeIndex();
    profile.SetCompleteTutorial();
    ExpectStored({
        {"f_i", R"({"items":[{"type":3,"quantity":1,"rarity":1}]})"},
        {"caught_fish_types", R"({"items":[{"type":3,"rarity":1}]})"},
        {"caught_fish_weights", R"({"items":[{"type":3,"weight":2.25}]})"},
        {"best_caught_weights", R"({"items":[{"type":3,"weight":4.5}]})"},
        {"rod_video_watched", R"({"items":[{"type":13,"count":2}]})"},
        {"boat_video_watched", R"({"items":[{"type":15,"count":1}]})"},
        {"outfit_video_watched", R"({"items":[{"type":14,"count":1}]})"},
        {"built_room_items", R"({"items":[{"houseRoom":3,"id":2,"itemName":"Stove"}]})"},
        {"lucky_spin_current_session", R"({"savedIndices":[0,3,6,9,12,15,18,21]})"},
        {"l_s_", 1},
        {"l_s_s_i_3", 1},
        {"l_s_b_p_", 1},
        {"tut_complete", 1},
    });

    Relaunch();
    EXPECT_EQ(Profile().GetRodVideoWatchedCount(FishingRodType::Rod_Cosmic), 2);
    EXPECT_EQ(Profile().GetBoatVideoWatchedCount(BoatType::BlackCat), 0);
    EXPECT_EQ(Profile().GetBestCaughtWeight(FishType::Octopus), 4.5f);
    EXPECT_TRUE(Profile().IsRoomItemBuilt(HouseRoom::home_kitchen, 2, "Stove"));
    // Item names are compared exactly, including their case.
    EXPECT_FALSE(Profile().IsRoomItemBuilt(HouseRoom::home_kitchen, 2, "stove"));
    EXPECT_TRUE(Profile().HasValidLuckySpinSession());
    EXPECT_EQ(Profile().LuckySpinCount(), 1);
}

TEST_F(SaveFormatTest, OwnershipListsArePaddedButNeverCut)
{
    // A short list is filled with zeros up to the number of items, 2 entries growing to 24 rods. A
    // longer one keeps all 30 entries although there are 19 boats. An entry that is not a number
    // is dropped rather than read as 0, so in "x,1" the 1 moves up to position 0.
    LaunchWith({{"r_s", "0,1"}, {"b_s", Owning(29, 30)}, {"o_s", "x,1"}, {"pet_s", ""}});
    EXPECT_EQ(Logged("GetListInt error : parse to int failed : x"), 1);
    Profile().Save();
    ExpectStored({{"r_s", Owning(1, 24)}, {"b_s", Owning(29, 30)}, {"o_s", Owning(0, 16)}, {"pet_s", Owning(99, 16)}});
}

TEST_F(SaveFormatTest, AnUnreadableRecordIsSetAsideAndCostsOnlyItself)
{
    // Five ways for a record to be unusable: text that breaks off, a JSON null, known fields of
    // the wrong type, a list where an object belongs, and a number where text belongs. The third
    // names the fields of several records at once, so that one string serves for all the keys.
    const PrefValue damages[]{R"({"items":[{"ty)", "null", R"({"items":7,"pets":7,"savedIndices":7,"Hat_1":"x"})",
                              R"([[]])", 42};
    for (const std::string key :
         {"f_i", "caught_fish_types", "best_caught_weights", "rod_video_watched", "built_room_items", "active_pets",
          "lucky_spin_current_session", "Hat", "accessory_video_watched"}) {
        for (const PrefValue& damage : damages) {
            // Each round starts from the full save, so exactly one record is bad and the checks on
            // gold and pets show that the others still load.
            PrefValues save = veteran;
            save[key] = damage;
            LaunchWith(save);
            // The original value is kept unchanged under a second key, its type included, as the
            // number 42 shows.
            ExpectStored({{key + "_unreadable", damage}});
            EXPECT_EQ(Profile().Gold, 11);
            EXPECT_EQ(Profile().GetActivePetTypes().empty(), key == "active_pets");
            EXPECT_EQ(Profile().ShopProfile.GetProfileUsing(AccessoryType::Hat)->ID, 0);
        }
    }
}

TEST_F(SaveFormatTest, ValuesOutOfRangeFallBackToTheirDefaults)
{
    // Values are rejected one by one, so a bad entry does not take its whole list with it: of the
    // pets only 11 remains. 262 would become 6, a real pet, if it were cut to a byte before the
    // check, so the range has to be tested on the full number.
    LaunchWith({
        {"Gold", -5},
        {"gem", "lots"},
        {"Level", 201},
        {"Rank", 0},
        {"LevelChainQuest", -1},
        {"strength", -3.0},
        {"name", ""},
        {"Rod_type", 24},
        {"Boat_type", 257},
        {"Outfit_type", -1},
        {"f_i", R"({"items":[{"type":40,"quantity":1,"rarity":0},{"type":99,"quantity":1,"rarity":0},)"
                R"({"type":2,"quantity":-4,"rarity":0},{"type":1,"quantity":3,"rarity":9}]})"},
        {"active_pets", R"({"pets":[0,262,11]})"},
        {"rod_video_watched", R"({"items":[{"type":5,"count":-2},{"type":77,"count":1}]})"},
        {"l_l_f", "9223372036854775807"},
        {"l_s_s_i_2", -7},
        {"lucky_spin_current_session", R"({"savedIndices":[1,2,3,4,5,6,7]})"},
    });
    Profile().Save();
    ExpectStored({{"Gold", 0},
                  {"gem", 0},
                  {"Level", 1},
                  {"Rank", 1000},
                  {"LevelChainQuest", 0},
                  {"strength", 0.0},
                  {"name", "Player"},
                  {"Rod_type", 21},
                  {"Boat_type", 1},
                  {"Outfit_type", 0},
                  {"active_pets", R"({"pets":[11]})"}});
    // Of the four bag entries only the last is worth anything: two have a type outside the range
    // and one a negative quantity. The last keeps its three crabs, and only its impossible rarity
    // is replaced by Common.
    EXPECT_EQ(Profile().ShowTotalValue(1), 3 * RowOf(FishType::Crab).Gold);
    EXPECT_EQ(Profile().GetFishInventory().front().Rarity, FishRarity::Common);
    EXPECT_EQ(Profile().GetRodVideoWatchedCount(FishingRodType::BBQRod), 0);
    // A last spin set at the far end of the range must not lock the free spin for good.
    EXPECT_TRUE(Profile().CanFreeSpin());
    EXPECT_EQ(Profile().GetSavedSlotIndex(2), 0);
    // A session is taken whole or not at all: seven indices are discarded, while a session of
    // eight survives a relaunch.
    EXPECT_THAT(Profile().GetCurrentLuckySpinSessionIndices(), IsEmpty());
}

} // namespace

} // namespace Reelmoor
