/*
 * Pays quest rewards by way of a fly-in: the profile changes in the callback handed over with the
 * payer, and amounts of zero or less start nothing.
 */
#include "progression/quests/QuestRewards.h"

#include "data/PlayerProfile.h"
#include "gameplay/hud/ParticleImageController.h"

namespace Reelmoor {

void PayQuestGold(Component& payer, int gold)
{
    if (gold > 0)
        FlyIns().PlayDollaAttraction({&payer, [gold] { Profile().ChangeGold(gold); }});
}

void PayQuestGems(Component& payer, int gems)
{
    const auto credit = [gems] {
        Profile().ChangeGem(gems);
        Profile().Save();
    };
    if (gems > 0)
        FlyIns().PlayDiamonAttraction({&payer, credit});
}

} // namespace Reelmoor
