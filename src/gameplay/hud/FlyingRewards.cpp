/*
 * Sends gold, gems and cups to the HUD as grants that are credited on landing. DefineFlyingRewards
 * registers for each kind a check and a way to pay; each Fly function then adds a grant of that
 * kind and passes the action it gets back to the fly-in animation.
 */
#include "gameplay/hud/FlyingRewards.h"

#include "data/GameManager.h"
#include "engine/storage/PendingGrants.h"
#include "engine/ui/ParticleImage.h"
#include "gameplay/GameController.h"
#include "gameplay/hud/ParticleImageController.h"
#include "progression/leaderboard/LeaderBoardManager.h"

namespace Reelmoor {
namespace {

// Far above the richest reward of any table, tripled, and far below a fortune.
constexpr int mostGold = 10'000'000, mostGems = 1'000'000, mostCups = 100'000;

void DefineCurrency(const std::string& kind, int most, std::function<void(int)> credit)
{
    // A grant is sound with an amount from 1 to the most and no item: 100'000 cups pass, 100'001
    // do not.
    PendingGrants::Define(kind, {.isSound =
                                     [most](const OwedGrant& grant) {
                                         return grant.amount > 0 && grant.amount <= most && grant.item == 0;
                                     },
                                 .pay = [credit](const OwedGrant& grant) { credit(grant.amount); }});
}

} // namespace

void DefineFlyingRewards()
{
    DefineCurrency(owed::Gold, mostGold, [](int gold) { Profile().ChangeGold(gold); });
    DefineCurrency(owed::Gems, mostGems, [](int gems) { Profile().ChangeDiamond(gems); });
    DefineCurrency(owed::Cups, mostCups, [](int cups) { Leaderboard().AddPlayerCups(cups); });
}

void FlyGold(int gold)
{
    if (gold > 0)
        FlyIns().PlayDollaAttraction(PendingGrants::Add({.kind = owed::Gold, .amount = gold}));
}

void FlyGems(int gems)
{
    if (gems > 0)
        FlyIns().PlayDiamonAttraction(PendingGrants::Add({.kind = owed::Gems, .amount = gems}));
}

void FlyCups(int cups, Ref<SceneObject> from)
{
    // With no cups the animation still plays, but with an empty action, so nothing is owed or
    // credited.
    FlyIns().PlayCupAttraction(cups > 0 ? PendingGrants::Add({.kind = owed::Cups, .amount = cups}) : Action());
    if (from)
        FlyIns().particleImageCupAttactionn->Object().SetPosition(from->Position());
}

} // namespace Reelmoor
