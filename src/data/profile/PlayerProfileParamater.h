/*
 * Holds the store keys that the profile's loading and saving code shares, so that a value is read
 * back under the key it was written with. They are nested in PlayerProfile and reached through the
 * alias ProfileKeys. Their spelling follows no single pattern and belongs to the save format:
 * under a changed key, the old value would no longer be found. Two of them are prefixes, completed
 * at run time.
 */
#pragma once

#include "data/PlayerProfile.h"

#include <string_view>

namespace Reelmoor {

// The profile's keys in the store. Players' saves depend on every letter.
struct PlayerProfile::PlayerProfileParamater {
    using Key = std::string_view;

    static constexpr Key GOLD = "Gold";
    static constexpr Key GEM = "gem";
    static constexpr Key CUP = "Cup";
    static constexpr Key RANK = "Rank";
    static constexpr Key LEVEL = "Level";
    static constexpr Key EXP = "exp";
    // Read after LEVEL, because the loaded level supplies the default for a missing value.
    static constexpr Key MAXEXP = "maxexp";
    static constexpr Key CatchedFishCount = "catch_f_c";
    static constexpr Key PLAYER_NAME = "name";
    // These three are stored as floats, unlike the whole numbers above.
    static constexpr Key strength = "strength";
    static constexpr Key luck = "luck";
    static constexpr Key sellFishMultiplier = "sellFishMultiplier";

    static constexpr Key FISH_TYPE = "Fish_type";
    static constexpr Key ROD_TYPE = "Rod_type";
    static constexpr Key BOAT_TYPE = "Boat_type";
    static constexpr Key OUTFIT_TYPE = "Outfit_type";
    // The lists under these five shop keys are comma-separated ints, padded on load to one entry
    // for each value of the item's enum.
    static constexpr Key FISH_SHOP = "f_s";
    static constexpr Key ROD_SHOP = "r_s";
    static constexpr Key BOAT_SHOP = "b_s";
    static constexpr Key OUTFIT_SHOP = "o_s";
    static constexpr Key PET_SHOP = "pet_s";
    // Holds a record with a named list of pet numbers, not comma-separated text like the shop
    // lists.
    static constexpr Key ActivePets = "active_pets";
    static constexpr Key BoatVideos = "boat_video_watched";
    static constexpr Key RodVideos = "rod_video_watched";
    static constexpr Key OutfitVideos = "outfit_video_watched";
    static constexpr Key BuiltRoomItems = "built_room_items";

    // Species and rarity are stored as numbers here, so renumbering either enum would change what
    // old saves mean.
    static constexpr Key KeyInventoryFish = "f_i";
    static constexpr Key CaughtFishTypes = "caught_fish_types";
    static constexpr Key LastWeights = "caught_fish_weights";
    // Kept apart from the last weights, so that a lighter catch can replace one without touching
    // the other.
    static constexpr Key BestWeights = "best_caught_weights";
    static constexpr Key UnlockedPrefix = "Unlocked_"; // and the species' name

    static constexpr Key HasAcceptedQuest = "HasAcceptedQuest";
    static constexpr Key HasClaimedQuest = "HasClaimedQuest";
    static constexpr Key LevelChainQuest = "LevelChainQuest";
    static constexpr Key currentProgressChainQuest = "currentProgressChainQuest";
    // This and the next two hold quest ids as comma-separated ints.
    static constexpr Key CompletedChainQuests = "CompletedChainQuests";
    static constexpr Key AcceptedSideQuests = "AcceptedSideQuests";
    static constexpr Key CompletedSideQuests = "CompletedSideQuests";
    static constexpr Key ActiveSideQuestId = "ActiveSideQuestId";

    static constexpr Key GIFT_ROD_EPIC_GIVEN = "GiftRodEpicGiven";
    static constexpr Key FreeFirstChestReward = "free_first_chest";
    static constexpr Key FreeFirstChestVideo = "free_first_chest_video";
    // What counts is whether this key exists, not its value; the next one is read as a true or
    // false flag.
    static constexpr Key Tutorial = "tut";
    static constexpr Key Tutorial_Complete = "tut_complete";

    static constexpr Key SpinCount = "l_s_";
    static constexpr Key LastFreeSpin = "l_l_f";
    static constexpr Key JackpotOpen = "l_s_u";
    static constexpr Key BigPrizeIndex = "l_s_b_p_";
    static constexpr Key SlotIndexPrefix = "l_s_s_i_"; // and the slot's number
    static constexpr Key SpinSession = "lucky_spin_current_session";

    // Reserved: nothing is stored under these.
    static constexpr Key FISH_TYPE_Calt = "Fish_type_calt";
    static constexpr Key IS_RATE = "i_rate";
    static constexpr Key Map = "map";
    static constexpr Key RewardFree = "r_f";
    static constexpr Key TUTORIAL_COMPLETE_2 = "tut_c_2";
};

using ProfileKeys = PlayerProfile::PlayerProfileParamater;

} // namespace Reelmoor
