#pragma once

#include "data/tables/QuestTables.h"
#include "progression/quests/QuestGuide.h"

#include <optional>
#include <set>

namespace Reelmoor {

class SideQuestNpcTrigger;
struct CatchFishEvent;
struct SideQuestDialogueCompletedEvent;

// Where a side quest stands, from the profile's lists.
struct SideQuestStanding {
    static SideQuestStanding Of(const RawSideChainQuest& quest);

    bool IsOffered() const { return unlocked && !accepted; }
    bool IsActive() const { return unlocked && accepted && !handedIn; }

    bool unlocked = false, accepted = false, handedIn = false;
};

// The optional quests that the story unlocks. One talk accepts a quest and another hands it in.
class SideQuestManager : public QuestGuide {
public:
    struct ActiveSideQuest {
        bool IsComplete() const { return progress >= quest->TargetQty; }

        const RawSideChainQuest* quest = nullptr;
        int progress = 0;
        bool isTracked = false;
    };

    // Rebuilds everything from the save: the list, the marks over the givers, the red dot and the guide line.
    void Initialize();
    void TrackSideQuest(int questId);
    void UntrackSideQuest(int questId);

    // With a landed fish for the catching kinds, and with none for an arrival.
    void ReportProgress(int questId, ActiveSideQuest& activeQuest, const CatchFishEvent* evt = nullptr);
    void ReportProgressForMoveToPos(int questId);
    // Hands it in and pays.
    void CompleteSideQuest(int questId);

    // Active and ready to hand in.
    bool IsSideQuestCompleted(int questId) const;
    bool IsUnderWay(int questId) const;
    bool HasPendingCompletionQuests() const;
    // Gives the guide line to the tracked quest, or else to the story, or hides it. Call it after borrowing the line.
    void UpdateArrowTarget();

    // The red dot, in SideQuestNotifications.cpp.
    void CheckNotifications();
    void ShowUnlockNotification(int questId);
    void HideNotification(int questId);

    void HackUnlockAllSideQuests();
    void HackForceNotification() { ShowUnlockNotification(1); }

    std::vector<Ref<SideQuestNpcTrigger>> listNpc;
    std::vector<ActiveSideQuest> activeSideQuests; // in table order
    std::optional<int> trackedSideQuestId;
    std::vector<int> shownUnlockNotifications;    // each once, oldest first
    std::set<int> pendingCompletionNotifications; // what the red dot stands for

private:
    void OnValidate() override;
    void OnEnable() override;

    void OnCatchFish(const CatchFishEvent& event);
    void OnDialogueCompleted(const SideQuestDialogueCompletedEvent& event);
    void Accept(int questId);
    void LoadActiveQuests();
    void SetTracked(std::optional<int> questId);
    void Refresh();
    void UpdateNpcIcons();
    void SetArrowForQuest(const ActiveSideQuest& active);
    void LoadNotificationState();
    void UpdateNotificationUI();
};

} // namespace Reelmoor
