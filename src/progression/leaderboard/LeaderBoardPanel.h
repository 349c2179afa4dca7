#pragma once

#include "core/ui/BaseUI.h"

#include <optional>

namespace Reelmoor {

class ColumnLayout;
class LeaderBoardItem;
class LeaderBoardManager;
class ScrollView;

// The leaderboard's screen. It scrolls to the player's row or, when the rank has risen, carries that row up the list.
class LeaderBoardPanel : public BaseUI {
public:
    void ShowLeaderBoard();
    void Close();

    // Fills the rows from the manager's list, with new flags for the rivals.
    void UpdateItemsInfo();
    void UpdatePlayerCupPoints(int cups);
    // Ignored while the panel is closed, and in the frame in which another began.
    void AnimatePlayerRankChange(int oldRank, int newRank);

    void SetInfo() { UpdateItemsInfo(); }
    // Copies the player's rank into the profile.
    void SetRank();
    // Straight to the profile.
    void SetCup(int amount);

    void OnInAnimationStart() override { UpdateLeaderboardOnShow(); }

    Ref<LeaderBoardManager> leaderboardManager;
    Ref<SceneObject> leaderboardPanel1; // the content, inactive until the first opening
    Ref<RectTransform> itemsContainer;
    Ref<ColumnLayout> grid;
    Ref<ScrollView> scrollRect;
    Template itemTemplate;
    Ref<LeaderBoardItem> externalPlayerItem; // floats over the list while the rank rises
    float rankUpAnimationDuration = 1.5f;
    Ease rankUpAnimationEase = Ease::OutBack;

    std::vector<Ref<LeaderBoardItem>> items;
    bool isAnimatingRankChange = false;

private:
    void Awake() override;
    void OnDisable() override { StopMoving(); }

    void ShowLeaderboard1();
    void UpdateLeaderboardOnShow();
    std::optional<std::size_t> PlayerRow() const;

    // LeaderBoardPanelMotion.cpp
    void AnimateRankChangeForPanel(std::size_t playerRow, int newRank);
    Routine FinishRankAnimation();
    Routine ScrollToPlayer();
    void StopMoving();
    std::size_t TargetRow(int newRank) const;
    Tween ScrollTo(std::size_t row, float seconds);
    // The normalized position that centres the row, as far as the ends allow.
    float CalculateScrollPosition(std::size_t row) const;

    Tween rankRise, scroll;
};

void BuildLeaderBoardLayout(LeaderBoardPanel& panel);

} // namespace Reelmoor
