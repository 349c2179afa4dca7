/*
 * Shows one leaderboard entry as a row. The entry is shared with its giver, not copied.
 */
#include "progression/leaderboard/LeaderBoardItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Reelmoor {

void LeaderBoardItem::SetInfo(std::shared_ptr<LeaderboardEntry> value, const Sprite& flag)
{
    entry = std::move(value);
    nameText->SetText(entry->playerName);
    SetCups(entry->cupPoints);
    rankText->SetText(std::to_string(entry->rank));

    const std::array medals{Rank1Image, Rank2Image, Rank3Image};
    for (int rank = 1; const Ref<SceneObject>& medal : medals) {
        if (medal)
            medal->SetActive(entry->rank == rank);
        ++rank;
    }
    // The number gives way to a medal for ranks 1 to 3, so rank 4 is the first to show it.
    rankText->SetEnabled(entry->rank > std::ssize(medals));

    if (nationImage) {
        nationImage->SetSprite(flag);
        nationImage->Object().SetActive(!entry->isPlayer);
    }
    if (playerIndicator)
        playerIndicator->SetActive(entry->isPlayer);
}

void LeaderBoardItem::SetCups(int cups)
{
    // Writes to the shared entry, so its other holders see the new cups too. The entry is null
    // until SetInfo has run.
    entry->cupPoints = cups;
    cupPointText->SetText(std::to_string(cups));
}

} // namespace Reelmoor
