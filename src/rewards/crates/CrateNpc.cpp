/*
 * Shows the shop prompt and plays the wave when a contact tagged as the player enters the trigger,
 * and hides the prompt when that contact leaves.
 */
#include "rewards/crates/CrateNpc.h"

#include "art/characters/Person.h"
#include "data/SceneContract.h"
#include "gameplay/UIManager.h"
#include "rewards/crates/UIShowCratePanel.h"

namespace Reelmoor {

void CrateNpc::OnTriggerEnter(const Contact& contact)
{
    if (contact.tag != tags::Player)
        return;
    UI().showCratePanel->Show();
    animator->SetTrigger(npc_animation::Wave);
}

void CrateNpc::OnTriggerExit(const Contact& contact)
{
    if (contact.tag == tags::Player)
        UI().showCratePanel->Hide();
}

} // namespace Reelmoor
