/*
 * Decides whether the HUD's red side-quest mark is lit, from a set of quest ids that still want
 * attention. A check rebuilds that set from the active quests and the saved list of shown ids,
 * while showing or hiding one notification changes a single id. Each of these paths ends by
 * refreshing the mark, which is lit as long as the set holds anything.
 */
#include "progression/quests/SideQuestManager.h"

#include "core/utils/IListExtensions.h"
#include "data/profile/KeyValueStoreExtension.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"

#include <sstream>

namespace Reelmoor {
namespace {

constexpr std::string_view shownKey = "ShownUnlockNotifications";

// Blanks around an id are fine; whatever else is not a positive number is skipped.
std::vector<int> ParseIds(const std::string& text)
{
    std::vector<int> ids;
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, ',');) {
        std::istringstream reader(piece);
        int id = 0;
        char leftover = 0;
        // The second read has to fail: "12 " gives 12, while "12x" leaves an x behind and "-3"
        // fails the range test, so both are dropped.
        if (reader >> id && !(reader >> leftover) && id > 0)
            IListExtensions::AddRangeNoDuplicate2(ids, {id});
    }
    return ids;
}

} // namespace

void SideQuestManager::CheckNotifications()
{
    LoadNotificationState();
    UpdateNotificationUI();
}

void SideQuestManager::ShowUnlockNotification(int questId)
{
    constexpr float recordSeconds = 2;
    pendingCompletionNotifications.insert(questId);
    UpdateNotificationUI();
    // The id is saved as shown only after the delay, so a load before then still finds an active
    // quest's unlock unseen.
    tween::Delay(this, recordSeconds, [this, questId] {
        IListExtensions::AddRangeNoDuplicate2(shownUnlockNotifications, {questId});
        KeyValueStoreExtension::SetListInt(shownKey, shownUnlockNotifications);
        Prefs::Flush();
    });
}

void SideQuestManager::HideNotification(int questId)
{
    pendingCompletionNotifications.erase(questId);
    UpdateNotificationUI();
}

void SideQuestManager::LoadNotificationState()
{
    shownUnlockNotifications = ParseIds(Prefs::GetString(shownKey));
    pendingCompletionNotifications.clear();
    for (const ActiveSideQuest& active : activeSideQuests) {
        const int questId = active.quest->QuestId;
        // A complete quest is pending even when its unlock was shown, so hiding it lasts only
        // until the next load while it stays active.
        if (active.IsComplete() || std::ranges::count(shownUnlockNotifications, questId) == 0)
            pendingCompletionNotifications.insert(questId);
    }
}

void SideQuestManager::UpdateNotificationUI()
{
    const bool show = !pendingCompletionNotifications.empty();
    UI().gameplayPanel->SetRedNotificationSideQuest(show);
    Log::Info("[RedNotification] Pending: {} → Show: {}", pendingCompletionNotifications.size(), show);
}

} // namespace Reelmoor
