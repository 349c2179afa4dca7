/*
 * Shows the rank and celebrates added cups. OnAddCup stores the new rank at once, while the label
 * waits 0.3 seconds and then counts to it; the counting tween is first the delay and then the
 * count, and while it is active FollowRank leaves the label alone.
 */
#include "gameplay/hud/CupPanel.h"

#include "data/PlayerProfile.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "gameplay/UIManager.h"
#include "progression/leaderboard/LeaderBoardManager.h"

namespace Reelmoor {

void CupPanel::Start()
{
    restingColor = txGold->Tint();
    UpdateRankDisplay();
}

void CupPanel::OnAddCup()
{
    constexpr float delaySeconds = 0.3f;
    Profile().Rank = LeaderBoardManager::CalculatePlayerRankFromCups(Profile().CupPoint);
    Log::Info("newRank : {}", Profile().Rank);
    // Cups added within the delay start it again, so they share one count.
    counting.Kill();
    counting = tween::Delay(this, delaySeconds, [this] { Celebrate(); });
}

void CupPanel::UpdateRankDisplay()
{
    Log::Info("UpdateRankDisplay");
    ShowRank(Profile().Rank);
}

void CupPanel::FollowRank()
{
    if (!counting.IsActive() && shownRank != Profile().Rank)
        ShowRank(Profile().Rank);
}

void CupPanel::ShowRank(int rank)
{
    shownRank = rank;
    txGold->SetText(fmt::format("#{}", rank));
}

void CupPanel::Celebrate()
{
    SceneObject& label = txGold->Object();
    tween::Kill(label);
    tween::Sequence(this)
        .Append(tween::Tint(this, *txGold, colors::Green, 0.05f))
        .Join(tween::Scale(this, label, 1.3f, 0.3f).SetEase(Ease::OutBack))
        .AppendInterval(0.5f)
        .Append(tween::Scale(this, label, 1, 0.2f).SetEase(Ease::InBack))
        .Join(tween::Tint(this, *txGold, restingColor, 0.3f));
    // Counts from what the label shows, even a number halfway through an earlier count.
    counting = tween::Value(this, shownRank, Profile().Rank, 0.5f, [this](int rank) { ShowRank(rank); });
}

} // namespace Reelmoor
