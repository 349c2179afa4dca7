/*
 * Opens and closes the leaderboard and keeps one row for each entry in the manager's list. Control
 * makes a round trip on opening: the panel asks the manager to add zero cups, and the manager
 * calls back to refresh the rows and, after a rise in rank, to play it. When no rise is running,
 * the list scrolls to the player's row instead.
 */
#include "progression/leaderboard/LeaderBoardPanel.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/hud/MoneyPanel.h"
#include "gameplay/player/Player.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/leaderboard/LeaderBoardItem.h"
#include "progression/leaderboard/LeaderBoardManager.h"

namespace Reelmoor {

void LeaderBoardPanel::ShowLeaderBoard()
{
    // Finishes whatever an earlier opening left running and clears its flag, which would make a
    // new rise be ignored.
    StopMoving();
    leaderboardManager->SortLeaderboard();
    // The content comes up first: showing catches up with the profile's cups, and a rise is played only in view.
    ShowLeaderboard1();
    Show();
    // Show may have started a rise, which scrolls the list itself; a second scroll would pull
    // against it.
    if (!rankRise.IsActive())
        StartRoutine(ScrollToPlayer());
}

void LeaderBoardPanel::Close()
{
    Raise(OutFocusCameraEvent{});
    UI().moneyPanel->Show();
    Hide();
    PlayClick();
}

void LeaderBoardPanel::UpdateItemsInfo()
{
    if (!leaderboardManager)
        return;
    const LeaderboardEntries& entries = leaderboardManager->GetLeaderboardEntriesToDisplay();
    // Existing rows are used again: going from 28 entries to 31 creates three rows, and going back
    // to 30 destroys the last one.
    while (items.size() < entries.size())
        items.emplace_back(itemTemplate.Instantiate(&itemsContainer->Object()).Get<LeaderBoardItem>());
    for (; items.size() > entries.size(); items.pop_back())
        items.back()->Object().Destroy();

    for (std::size_t i = 0; i < entries.size(); ++i)
        items[i]->SetInfo(entries[i], entries[i]->isPlayer
                                          ? LeaderBoardManager::GetCountryFlag()
                                          : LeaderBoardManager::GetRandomBotFlag(entries[i]->playerName));
}

void LeaderBoardPanel::UpdatePlayerCupPoints(int cups)
{
    // Before the rows are first filled none is the player's, and the call does nothing.
    if (const auto row = PlayerRow())
        items[*row]->SetCups(cups);
}

void LeaderBoardPanel::SetRank()
{
    Profile().SetRank(leaderboardManager->playerEntry->rank);
}

void LeaderBoardPanel::SetCup(int amount)
{
    // The board is not told. It notices the difference when its list is next fetched or
    // AddPlayerCups next runs.
    Profile().AddCupPoint(amount);
}

void LeaderBoardPanel::Awake()
{
    if (!leaderboardManager)
        Log::Error("LeaderboardManager not found! Please add it to the scene.");
}

void LeaderBoardPanel::ShowLeaderboard1()
{
    Raise(FocusCameraEvent{.target = ThePlayer().cameraTarget, .lookAt = ThePlayer().cameraLookAt});
    leaderboardPanel1->SetActive(true);
    UI().gameplayPanel->HideBehind(*this);
    UI().moneyPanel->Hide();
}

void LeaderBoardPanel::UpdateLeaderboardOnShow()
{
    if (!leaderboardManager)
        return;
    // Catches pay their cups to the profile alone. This takes them in, refreshes the rows and plays any rise.
    leaderboardManager->AddPlayerCups(0);
    // Has to follow AddPlayerCups, or the profile would receive the rank from before the catch-up.
    SetRank();
}

std::optional<std::size_t> LeaderBoardPanel::PlayerRow() const
{
    const auto found = std::ranges::find_if(items, [](const LeaderBoardItem* item) { return item->IsPlayer(); });
    return found == items.end() ? std::nullopt : std::optional(std::size_t(found - items.begin()));
}

} // namespace Reelmoor
