#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"
#include "progression/leaderboard/LeaderboardEntry.h"

namespace Reelmoor {

class Image;
class Label;

// One row of the leaderboard.
class LeaderBoardItem : public Widget {
public:
    // Only a rival's row shows its flag.
    void SetInfo(std::shared_ptr<LeaderboardEntry> value, const Sprite& flag);
    void SetCups(int cups);
    bool IsPlayer() const { return entry && entry->isPlayer; }

    std::shared_ptr<LeaderboardEntry> entry;

    Ref<Label> nameText, cupPointText, rankText;
    // A row may do without any of these.
    Ref<Image> nationImage;
    Ref<SceneObject> Rank1Image, Rank2Image, Rank3Image, playerIndicator;
};

} // namespace Reelmoor
