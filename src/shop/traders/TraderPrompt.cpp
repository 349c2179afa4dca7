/*
 * Moves the player between walking about and a trader's shop. Opening puts the HUD behind the
 * shop, turns the camera and blocks movement; closing frees the player and lets the zone decide
 * whether the prompt returns.
 */
#include "shop/traders/TraderPrompt.h"

#include "core/events/EventManager.h"
#include "data/events/GameplayEvents.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "gameplay/sound/SoundManager.h"
#include "shop/traders/TraderZone.h"

namespace Reelmoor {

void TraderPrompt::FollowZone()
{
    if (Zone() && Zone()->IsPlayerInside())
        Show();
    else
        Hide();
}

void TraderPrompt::CloseShop(BaseUI& shop)
{
    ReturnToPlay(shop);
    ThePlayer().isCannotMove = false;
    // Comes last, as the prompt was hidden on opening and returns only if the player still stands
    // in the zone.
    FollowZone();
}

void TraderPrompt::OpenShop(BaseUI& shop, Ref<SceneObject> viewpoint, Ref<SceneObject> lookAt)
{
    shop.Show();
    UI().gameplayPanel->HideBehind(shop);
    // Without a viewpoint, as when no trader is known, the camera stays where it is.
    if (UI().focusCamera && viewpoint)
        Raise(FocusCameraEvent{.target = viewpoint, .lookAt = lookAt, .skipRotation = true, .sourceCam = viewpoint});
    ThePlayer().isCannotMove = true;
    Hide();
}

void ReturnToPlay(BaseUI& screen)
{
    PlayClick();
    Raise(OutFocusCameraEvent{});
    screen.Hide();
}

} // namespace Reelmoor
