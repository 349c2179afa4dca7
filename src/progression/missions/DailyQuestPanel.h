#pragma once

#include "data/types/QuestTypes.h"
#include "engine/time/Routine.h"
#include "engine/ui/Widget.h"

namespace Reelmoor {

class CanvasGroup;
class DailyQuestItem;
class Label;
struct CatchFishEvent;
struct OpenTreasureEvent;
struct SellFishEvent;

// The daily missions. They count whether or not the tab is in view, and start again at local midnight.
class DailyQuestPanel final : public Widget {
public:
    void OnShow();
    void OnClose();
    void SetInfor();
    void HandleQuestUpdate(QuestType questType, int amount);
    void UpdateProgress();
    void UpdateScrollQuest();
    std::vector<Ref<DailyQuestItem>> GetAdsCompletedItems() const;
    void OnClaim(DailyQuestItem& item, int index);
    void OnAds(DailyQuestItem& item, int index);
    void ResetDailyQuests();
    void SaveProgress();

    std::vector<Ref<DailyQuestItem>> listItems; // one for each row of the table
    Ref<Label> txtReset;
    Ref<CanvasGroup> canvasGroup;
    std::string lastResetDate; // the missions' day; empty until the tab has started

private:
    void OnEnable() override;
    void OnDisable() override { SaveProgress(); }
    void OnApplicationFocus(bool) override { SaveProgress(); }
    void OnApplicationPause(bool) override { SaveProgress(); }
    void OnApplicationQuit() override { SaveProgress(); }
    void Start() override;
    void Update() override { UpdateProgress(); }
    void OnCatchFish(const CatchFishEvent&);
    void OnSellFish(const SellFishEvent& event);
    void OnOpenTreasure(const OpenTreasureEvent& event);
    void ShowProgress(DailyQuestItem& item);
    Routine UpdateCountdown();

    // The rows that count playing time, the only ones a frame can move; a row's mission never changes.
    std::vector<Ref<DailyQuestItem>> timedItems;
};

void BuildDailyQuestLayout(DailyQuestPanel& tab);

} // namespace Reelmoor
