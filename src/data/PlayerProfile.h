#pragma once

#include "data/profile/FishRecords.h"
#include "data/profile/ShopProfile.h"
#include "data/profile/TutorialProfile.h"
#include "data/profile/VideoCounters.h"
#include "data/types/WorldTypes.h"

#include <boost/describe/class.hpp>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Reelmoor {

struct GameData;
class SceneObject;

struct PlayerStats {
    float strength = 0;
    float luck = 0;
};

// Everything the player owns and has done. Setting a field saves nothing: it goes out with the next Save.
// Sums stop at the largest int. The bodies are in profile/, a file to each subject below.
class PlayerProfile {
public:
    struct PlayerProfileParamater;
    static constexpr int unranked = 1000;

    explicit PlayerProfile(const GameData& tables);

    void Load();
    // All but the bag, the caught species, the ad counters, the house, the wheel and the accessories,
    // which their own operations save.
    void Save();

    // Money, experience, stats and name

    int Gold = 0, Gem = 0;
    int CupPoint = 0, Rank = unranked;
    int Level = 1, Exp = 0, MaxExp = 0;
    float sellFishMultiplier = 0; // a sale pays (1 + this) times its worth
    std::string PlayerName = "Player";

    // A cost is a negative change. These two refuse to go below zero, and save.
    void ChangeGold(int value);
    void ChangeDiamond(int value);
    // Stops at zero, and does not save.
    void ChangeGem(int value);
    bool CheckGold(int change) const { return std::int64_t{Gold} + change >= 0; }
    bool CheckGem(int change) const { return std::int64_t{Gem} + change >= 0; }
    bool HasEnoughGold(int price) const { return Gold >= price; }

    // Adds, whatever the name says. It neither levels up nor saves.
    void SetExp(int value);
    // What it takes to leave that level; 0 at the top.
    int GetMaxExperienceForLevel(int level) const;

    // The bonuses chosen at level-ups. Each change saves.
    float Strength() const { return strength; }
    float Luck() const { return luck; }
    void ChangeStrength(float value);
    void ChangeLuck(float value);
    void ChangeSellFishMultiplier(float value);
    // The bonuses, the rod, the outfit and the pets that are out.
    PlayerStats GetTotalStats() const;

    // Saves, but does not tell the leaderboard.
    void AddCupPoint(int amount, Ref<SceneObject> source = {});
    int GetCup() const { return CupPoint; }
    int GetRank() const { return Rank; }
    void SetRank(int rank) { Rank = rank; }

    // One to twenty UTF-16 units; any other name is refused.
    void ChangePlayerName(const std::string& newName);

    // Quests and one-time flags

    bool HasAcceptedQuest = false, HasClaimedQuest = false;
    int LevelChainQuest = 0; // the row of the current quest; past the last when the story is over
    int currentProgressChainQuest = 0;
    std::vector<int> CompletedChainQuests, AcceptedSideQuests, CompletedSideQuests; // of QuestId
    int ActiveSideQuestId = -1;
    bool HasRecievdRod = false, HasUsedFreeFirstChestReward = false, HasUsedFreeFirstChestVideo = false;
    bool IsCompleteTutorial = false;
    TutorialProfile tutorialProfile;

    // These three save.
    void MarkGiftRodReceived();
    void MarkFreeFirstChestRewardUsed();
    void MarkFreeFirstChestVideoUsed();
    void SetCompleteTutorial();
    // True the first time it is ever asked.
    bool IsHaveTutorial();

    // Belongings

    FishingRodType rodType = FishingRodType::Rod_Normal;
    BoatType boatType = BoatType::Raft;
    CharacterType characterType = CharacterType::Default;
    FishType fishType = FishType::Default; // in hand; never loaded
    PetType petType = PetType::Default;    // this and IDPet are never stored
    int IDPet = 0;
    // 1 at the value of each item owned. The starting rod, raft and outfit are not marked.
    std::vector<int> Rods, Boats, Fishs, Characters, Pets;
    Reelmoor::ShopProfile ShopProfile;

    void SetUnlockSkin(FishingRodType rod) { Rods.at(std::size_t(rod)) = 1; }
    void SetUnlockBoat(BoatType boat) { Boats.at(std::size_t(boat)) = 1; }
    void SetUnlockOutfit(CharacterType outfit) { Characters.at(std::size_t(outfit)) = 1; }
    void SetUnlockPet(PetType pet) { Pets.at(std::size_t(pet)) = 1; }
    bool GetRodUnlock(FishingRodType rod) const { return Rods.at(std::size_t(rod)) == 1; }
    bool GetBoatUnlock(BoatType boat) const { return Boats.at(std::size_t(boat)) == 1; }
    bool GetOutfitUnlock(CharacterType outfit) const { return Characters.at(std::size_t(outfit)) == 1; }
    bool GetPetUnlock(PetType pet) const { return Pets.at(std::size_t(pet)) == 1; }

    void IncrementBoatVideoWatchedCount(BoatType boat) { boatVideos.Increment(boat); }
    void IncrementRodVideoWatchedCount(FishingRodType rod) { rodVideos.Increment(rod); }
    void IncrementOutfitVideoWatchedCount(CharacterType outfit) { outfitVideos.Increment(outfit); }
    int GetBoatVideoWatchedCount(BoatType boat) const { return boatVideos.Get(boat); }
    int GetRodVideoWatchedCount(FishingRodType rod) const { return rodVideos.Get(rod); }
    int GetOutfitVideoWatchedCount(CharacterType outfit) const { return outfitVideos.Get(outfit); }

    const std::vector<PetType>& GetActivePetTypes() const { return activePetTypes; }
    void SetActivePetTypes(std::vector<PetType> pets);

    void MarkRoomItemBuilt(HouseRoom room, int id, const std::string& itemName);
    bool IsRoomItemBuilt(HouseRoom room, int id, const std::string& itemName) const;

    // Fish

    int CatchedFishCount = 0;
    void AddCatchedFishCount(int count);

    // Does not ask whether the bag has room.
    void AddFishToInventory(FishType type, FishRarity rarity);
    const FishInventory& GetFishInventory() const { return fishInventory; }
    int GetFishQuantity(FishType type) const;
    // Of all species together.
    int GetFishCount() const;
    void SortFishInventory();

    // The bag's worth times the multiplier, without the sale bonus.
    int ShowTotalValue(int multiplier) const;
    // Empties the bag and returns the gold paid.
    int SellAllFishWithMultiplier(int multiplier);

    void AddCaughtFish(FishType type, FishRarity rarity);
    // In the order they were first caught.
    const std::vector<CaughtFishItem>& GetCaughtFishTypes() const { return caughtFishTypes; }

    // Discovery, for the collection book.
    void SetUnlockFish(FishType type);
    bool GetFishUnlock(FishType type) const { return unlockedFish.contains(type); }
    bool IsFishUnlocked(FishType type) const { return GetFishUnlock(type); }

    void AddFishWeight(FishType type, float weight);
    float GetBestCaughtWeight(FishType type) const;

    // The lucky wheel. "Slot 4" is the jackpot, which is slot 1 of the table.

    bool CanFreeSpin() const { return GetFreeSpinCooldown().count() == 0; }
    void UseFreeSpin();
    std::chrono::microseconds GetFreeSpinCooldown() const;
    // In tenths of a microsecond since the year 1 began, UTC; 0 for never.
    std::int64_t LuckyLastFreeTime() const { return luckyLastFreeTime; }

    // Since the last jackpot.
    int LuckySpinCount() const { return luckySpinCount; }
    void IncrementSpinCount();
    void ResetSpinCount();
    int GetSlot4MinCount() const;
    bool LuckySlot4Unlocked() const { return luckySlot4Unlocked; }
    bool IsSlot4Unlocked() const { return luckySlot4Unlocked || luckySpinCount >= GetSlot4MinCount(); }
    int GetRemainingSpinsForSlot4() const;
    bool IsSlot1AvailableForRoll(int requiredMinSpin) const { return luckySpinCount >= requiredMinSpin; }

    // The wheel as it stands: a row of the prize table for each slot. Check each against the table's size.
    void SaveLuckySpinSession(std::vector<int> indices);
    std::vector<int> GetCurrentLuckySpinSessionIndices() const { return luckySpinSessionIndices; }
    bool HasValidLuckySpinSession() const;
    void ClearLuckySpinSession();

    int GetCurrentBigPrizeIndex() const;
    void IncrementBigPrizeIndex();
    int GetSavedSlotIndex(int slotId) const;
    void SetSavedSlotIndex(int slotId, int newIndex);
    void IncrementSavedSlotIndex(int slotId);
    void SaveLuckySpinData();

private:
    struct BuiltRoomItem {
        int houseRoom = 0;
        int id = 0;
        std::string itemName;

        bool operator==(const BuiltRoomItem&) const = default;
        BOOST_DESCRIBE_CLASS(BuiltRoomItem, (), (houseRoom, id, itemName), (), ())
    };

    void LoadWallet();
    void SaveWallet() const;
    void LoadProgress();
    void SaveProgress() const;
    void LoadBelongings();
    void SaveBelongings() const;
    void SaveActivePets() const;
    void LoadFish();
    void SaveFishRecords() const;
    void SaveFishInventory();
    void LoadWheel();

    const GameData& tables;
    float strength = 0, luck = 0;

    VideoCounters<BoatType> boatVideos;
    VideoCounters<FishingRodType> rodVideos;
    VideoCounters<CharacterType> outfitVideos;
    std::vector<PetType> activePetTypes;
    std::vector<BuiltRoomItem> builtRoomItems;

    FishInventory fishInventory;
    std::vector<CaughtFishItem> caughtFishTypes;
    std::set<FishType> unlockedFish;
    std::vector<FishWeightItem> lastWeights, bestWeights;

    int luckySpinCount = 0;
    std::int64_t luckyLastFreeTime = 0;
    bool luckySlot4Unlocked = false;
    std::vector<int> luckySpinSessionIndices;
};

// The running game's profile, which GameManager holds.
PlayerProfile& Profile();

} // namespace Reelmoor
