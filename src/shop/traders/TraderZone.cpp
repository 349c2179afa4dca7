/*
 * Tracks whether the player stands in the zone, and shows or updates the prompt to match.
 */
#include "shop/traders/TraderZone.h"

#include "art/characters/Person.h"
#include "data/SceneContract.h"
#include "shop/traders/TraderPrompt.h"

namespace Reelmoor {

void TraderZone::OnTriggerEnter(const Contact& contact)
{
    // A second contact while inside is ignored, so the trader does not wave again.
    if (contact.tag != tags::Player || playerInside)
        return;
    playerInside = true;
    prompt = Offer();
    animator->SetTrigger(npc_animation::Wave);
}

void TraderZone::OnTriggerExit(const Contact& contact)
{
    if (contact.tag == tags::Player)
        Leave();
}

void TraderZone::Leave()
{
    // The flag must be cleared before FollowZone, which reads it back through IsPlayerInside.
    if (std::exchange(playerInside, false) && prompt)
        prompt->FollowZone();
}

} // namespace Reelmoor
