#pragma once

#include "data/tables/QuestTables.h"
#include "progression/quests/QuestGuide.h"

#include <variant>

namespace Reelmoor {

class ChainQuestTrigger;
struct QuestDialogueCompletedEvent;

// The story: one quest at a time, in the order of the table.
class ChainQuestManager : public QuestGuide {
public:
    // The rarity or species of a landed fish, or the number of fish sold.
    using Param = std::variant<std::monostate, FishRarity, FishType, int, bool>;

    // Counts only when `type` is the current quest's. Reaching the target pays, and a second later advances.
    void ReportAction(ChainQuestType type, Param param = {});
    // Loads the current quest from the profile.
    void InitializeInitialQuestState();

    void ShowArrow();
    void HideArrow();
    void ClaimRewardAfterComplete();
    void CompleteAndNextQuest();
    // The advance as a pending grant. It is dropped if that quest is no longer the current one by then.
    void ScheduleAdvance(int questId, float seconds);
    void OpenCompletionDialogue();
    void HackCompleteCurrentQuest();

    bool IsCurrent(int questId) const { return currentQuest && currentQuest->QuestId == questId; }
    // Whether the current quest is of that kind and still to be done.
    bool IsWaitingFor(ChainQuestType type) const;

    const RawChainQuest* currentQuest = nullptr; // null once the story is over
    int currentProgress = 0;
    std::vector<Ref<ChainQuestTrigger>> listNpc;

private:
    void OnValidate() override;
    void OnEnable() override;
    void Update() override;

    void OnDialogueCompleted(const QuestDialogueCompletedEvent& event);
    void SetProgress(int progress);
    void OnQuestCompleted();
};

} // namespace Reelmoor
