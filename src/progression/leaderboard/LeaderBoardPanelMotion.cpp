/*
 * Moves the list, either gliding to the player's row or playing a rise in rank. In a rise a
 * floating copy of the row swells, the list scrolls beneath it to the new place, and the copy
 * shrinks into the gap left there. The real rows are hidden and the grid is switched off
 * meanwhile, so a rise must be completed, not just dropped, for its last step to put them back.
 * StopMoving sees to that.
 */
#include "progression/leaderboard/LeaderBoardPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "progression/leaderboard/LeaderBoardItem.h"
#include "progression/leaderboard/LeaderBoardManager.h"

namespace Reelmoor {
namespace {

// From this rank down, the rising row also clears the rival it has just passed out of its way.
constexpr int BeginnerRank = 900;

} // namespace

void LeaderBoardPanel::AnimatePlayerRankChange(int /*oldRank*/, int newRank)
{
    if (isAnimatingRankChange || !leaderboardPanel1->IsActiveInHierarchy())
        return;
    // Completes a rise still under way, so its rows and grid are restored before the rows are
    // filled again.
    StopMoving();
    // The rows must show the new board, or the wrong one would be taken for the player's.
    UpdateItemsInfo();
    if (const auto playerRow = PlayerRow())
        AnimateRankChangeForPanel(*playerRow, newRank);
}

void LeaderBoardPanel::AnimateRankChangeForPanel(std::size_t playerRow, int newRank)
{
    constexpr float liftedScale = 1.5f, liftSeconds = 0.3f, landingShare = 0.7f;
    isAnimatingRankChange = true;
    // Places the rows while the grid still works; once it is off, they stay where this leaves
    // them.
    grid->Rebuild();
    // 0 is the bottom of the list and 1 the top, so the rise travels upwards.
    scrollRect->SetNormalizedPosition(0);
    scrollRect->SetEnabled(false);
    grid->SetEnabled(false); // so that a hidden row leaves a gap

    const std::size_t target = TargetRow(newRank);
    const Ref<SceneObject> ownRow = items[playerRow]->Object();
    // At 950 the row at the target is hidden as well. At 350 this is the player's own row again,
    // so hiding and showing it twice changes nothing.
    const Ref<SceneObject> passedRow = newRank >= BeginnerRank ? items[target]->Object() : *ownRow;
    ownRow->SetActive(false);
    passedRow->SetActive(false);

    SceneObject& floating = externalPlayerItem->Object();
    externalPlayerItem->SetInfo(leaderboardManager->playerEntry, LeaderBoardManager::GetCountryFlag());
    RectTransform& place = externalPlayerItem->Rectangle();
    // An earlier landing may have left the floating row off the middle.
    place.SetAnchoredPosition({place.AnchoredPosition().x, 0});
    floating.SetLocalScale(Vec3(1));
    floating.SetActive(true);

    // Near either end of the list the gap cannot come to the middle, so the row goes to meet it.
    const float landingSeconds = landingShare * rankUpAnimationDuration;
    // The gap's position is read at every step, so the row still meets it if the list moves. The
    // references are captured by value because the steps run after this method has returned.
    const auto meetGap = [row = Ref(floating), ownRow]() -> tween::Apply {
        return [row, ownRow, from = row->Position()](float t) {
            row->SetPosition({from.x, Lerp(from.y, ownRow->Position().y, t), from.z});
        };
    };
    // Append waits for the step before, while Join runs beside it. With the default duration that
    // is 0.3 s of lifting, 1.5 s of scrolling and 1.05 s of shrinking and landing together.
    rankRise = tween::Sequence(this)
                   .Append(tween::Scale(this, floating, liftedScale, liftSeconds).SetEase(Ease::OutBack))
                   .Append(ScrollTo(target, rankUpAnimationDuration).SetEase(rankUpAnimationEase))
                   .Append(tween::Scale(this, floating, 1, landingSeconds).SetEase(Ease::OutElastic))
                   .Join(tween::Make(this, floating, landingSeconds, meetGap).SetEase(Ease::OutQuart))
                   .OnComplete([this, ownRow, passedRow] {
                       externalPlayerItem->Object().SetActive(false);
                       ownRow->SetActive(true);
                       passedRow->SetActive(true);
                       grid->SetEnabled(true);
                   });
    StartRoutine(FinishRankAnimation());
}

// Lasts one frame, not the whole rise. A call in the same frame is turned away by the flag; a
// later one gets through and has StopMoving complete the running rise first.
Routine LeaderBoardPanel::FinishRankAnimation()
{
    co_await NextFrame();
    scrollRect->SetEnabled(true);
    isAnimatingRankChange = false;
}

Routine LeaderBoardPanel::ScrollToPlayer()
{
    constexpr int settlingFrames = 3;
    constexpr float seconds = 0.5f;
    // Positions are worked out only after these frames, once the layout has had time to settle,
    // and the player's row is looked up then too.
    for (int frame = 0; frame < settlingFrames; ++frame)
        co_await NextFrame();
    if (const auto row = PlayerRow())
        scroll = ScrollTo(*row, seconds);
}

void LeaderBoardPanel::StopMoving()
{
    // This also cancels a FinishRankAnimation that is still waiting, which is why the scroll view
    // and the flag are reset by hand below. The plain scroll may stop anywhere, but the rise has
    // to run its completion step.
    StopAllRoutines();
    scroll.Kill();
    rankRise.Complete();
    scrollRect->SetEnabled(true);
    isAnimatingRankChange = false;
}

std::size_t LeaderBoardPanel::TargetRow(int newRank) const
{
    // Needs at least one row, as the subtraction would wrap around on an empty list. The caller
    // has already found the player's row.
    const std::size_t last = items.size() - 1;
    if (newRank >= BeginnerRank)
        return std::min<std::size_t>(LeaderBoardManager::PLAYER_POSITION, last);
    const auto found = std::ranges::find(items, newRank, [](const LeaderBoardItem* item) { return item->entry->rank; });
    if (found != items.end())
        return std::size_t(found - items.begin());
    // No row carries the rank: a player with cups is sent to index 20, below the 20 rivals above,
    // and one without cups to the last row.
    const bool hasCups = leaderboardManager->playerEntry->cupPoints > 0;
    return hasCups ? std::min<std::size_t>(LeaderBoardManager::BOTS_ABOVE_PLAYER, last) : last;
}

Tween LeaderBoardPanel::ScrollTo(std::size_t row, float seconds)
{
    return tween::Property(this, *scrollRect, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition,
                           CalculateScrollPosition(row), seconds);
}

float LeaderBoardPanel::CalculateScrollPosition(std::size_t row) const
{
    const float view = scrollRect->Rectangle().Size().y, range = itemsContainer->Size().y - view;
    // Staying put is the answer for a missing row, and for a list that fits its view, where the
    // division below would have no valid range.
    if (row >= items.size() || range <= 0)
        return scrollRect->NormalizedPosition();
    const float height = items[row]->Rectangle().Size().y;
    const float offset = grid->padding.top + float(row) * (height + grid->spacing);
    // With a view of 800, 31 rows of 112, spacing 10 and no padding, the range is 3772 - 800 =
    // 2972. Row 20 starts at 2440, and 1 - (2440 - 344) / 2972 gives about 0.29. Row 0 would come
    // out above 1, and is held at the top.
    return Clamp01(1 - (offset - (view - height) / 2) / range);
}

} // namespace Reelmoor
