#include "gameplay/hud/FlyingRewards.h"

#include "data/GameManager.h"
#include "engine/ui/ParticleImage.h"
#include "gameplay/GameController.h"
#include "gameplay/hud/ParticleImageController.h"
#include "progression/leaderboard/LeaderBoardManager.h"

namespace Reelmoor {

void FlyGold(int gold)
{
    if (gold > 0)
        FlyIns().PlayDollaAttraction({Controller(), [gold] { Profile().ChangeGold(gold); }});
}

void FlyGems(int gems)
{
    if (gems > 0)
        FlyIns().PlayDiamonAttraction({Controller(), [gems] { Profile().ChangeDiamond(gems); }});
}

void FlyCups(int cups, Ref<SceneObject> from)
{
    FlyIns().PlayCupAttraction({Controller(), [cups] { Leaderboard().AddPlayerCups(cups); }});
    if (from)
        FlyIns().particleImageCupAttactionn->Object().SetPosition(from->Position());
}

} // namespace Reelmoor
