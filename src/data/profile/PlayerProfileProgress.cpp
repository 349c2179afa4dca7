/*
 * Loads and saves quest progress, one-time rewards and the tutorial state. Two tables pair store
 * keys with profile members, so a flag or list added to a table is handled in both directions. The
 * Mark methods set their flag and then call Save. The completed-tutorial flag is different:
 * SetCompleteTutorial writes it directly, and SaveProgress leaves it out.
 */
#include "data/profile/KeyValueStoreExtension.h"
#include "data/profile/PlayerProfileParamater.h"
#include "data/profile/StoredRecord.h"

namespace Reelmoor {

namespace {

// Pointers to members let one loop reach these fields in whichever profile it runs on.
constexpr std::pair<std::string_view, bool PlayerProfile::*> flags[]{
    {ProfileKeys::HasAcceptedQuest, &PlayerProfile::HasAcceptedQuest},
    {ProfileKeys::HasClaimedQuest, &PlayerProfile::HasClaimedQuest},
    {ProfileKeys::GIFT_ROD_EPIC_GIVEN, &PlayerProfile::HasRecievdRod},
    {ProfileKeys::FreeFirstChestReward, &PlayerProfile::HasUsedFreeFirstChestReward},
    {ProfileKeys::FreeFirstChestVideo, &PlayerProfile::HasUsedFreeFirstChestVideo},
};

constexpr std::pair<std::string_view, std::vector<int> PlayerProfile::*> questLists[]{
    {ProfileKeys::AcceptedSideQuests, &PlayerProfile::AcceptedSideQuests},
    {ProfileKeys::CompletedSideQuests, &PlayerProfile::CompletedSideQuests},
    {ProfileKeys::CompletedChainQuests, &PlayerProfile::CompletedChainQuests},
};

} // namespace

void PlayerProfile::LoadProgress()
{
    for (const auto& [key, flag] : flags)
        this->*flag = Prefs::GetBool(key);
    // A missing or empty list becomes an empty vector, so ids from before the load do not linger.
    for (const auto& [key, list] : questLists)
        this->*list = KeyValueStoreExtension::GetListInt(key).value_or(std::vector<int>());
    LevelChainQuest = stored::Count(ProfileKeys::LevelChainQuest);
    currentProgressChainQuest = stored::Count(ProfileKeys::currentProgressChainQuest);
    // -1 means that no side quest is active. It lies below 0, the lowest id accepted, so the two
    // cannot be confused.
    ActiveSideQuestId = stored::Int(ProfileKeys::ActiveSideQuestId, -1, 0);
    IsCompleteTutorial = Prefs::GetBool(ProfileKeys::Tutorial_Complete);
    tutorialProfile.Load();
}

void PlayerProfile::SaveProgress() const
{
    for (const auto& [key, flag] : flags)
        Prefs::SetBool(key, this->*flag);
    for (const auto& [key, list] : questLists)
        KeyValueStoreExtension::SetListInt(key, this->*list);
    Prefs::SetInt(ProfileKeys::LevelChainQuest, LevelChainQuest);
    Prefs::SetInt(ProfileKeys::currentProgressChainQuest, currentProgressChainQuest);
    Prefs::SetInt(ProfileKeys::ActiveSideQuestId, ActiveSideQuestId);
    tutorialProfile.Save();
}

void PlayerProfile::MarkGiftRodReceived()
{
    HasRecievdRod = true;
    Save();
}

void PlayerProfile::MarkFreeFirstChestRewardUsed()
{
    HasUsedFreeFirstChestReward = true;
    Save();
}

void PlayerProfile::MarkFreeFirstChestVideoUsed()
{
    HasUsedFreeFirstChestVideo = true;
    Save();
}

void PlayerProfile::SetCompleteTutorial()
{
    IsCompleteTutorial = true;
    Prefs::SetBool(ProfileKeys::Tutorial_Complete, true);
}

// Answers true once: the first call finds no key, writes it and returns true, and later calls
// return false. Asking changes the store, so a caller that needs the answer twice has to keep it.
bool PlayerProfile::IsHaveTutorial()
{
    if (Prefs::HasKey(ProfileKeys::Tutorial))
        return false;
    Prefs::SetBool(ProfileKeys::Tutorial, true);
    return true;
}

} // namespace Reelmoor
