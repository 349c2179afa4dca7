/*
 * Boards the boat at hand through the player, then hides the prompt whether or not the boarding
 * succeeded.
 */
#include "gameplay/boats/UIDriveBoat.h"

#include "gameplay/GameController.h"
#include "gameplay/player/Player.h"
#include "gameplay/sound/SoundManager.h"

namespace Reelmoor {

void UIDriveBoat::OnUseBoat()
{
    ThePlayer().UsedBoat();
    PlayClick();
    Hide();
}

void TriggerBoatPanel::OnUseBoat()
{
    ThePlayer().UsedBoat();
    Hide();
}

} // namespace Reelmoor
