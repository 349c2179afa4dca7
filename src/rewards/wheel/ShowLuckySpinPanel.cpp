/*
 * Opens the wheel's screen when the player's contact begins and closes it when it ends; contacts
 * with other tags do nothing.
 */
#include "rewards/wheel/ShowLuckySpinPanel.h"

#include "data/SceneContract.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "rewards/wheel/UILuckyPanel.h"

namespace Reelmoor {

void ShowLuckySpinPanel::OnTriggerEnter(const Contact& contact)
{
    if (contact.tag != tags::Player)
        return;
    UI().uILuckyPanel->SetInfo();
    UI().gameplayPanel->HideBehind(*UI().uILuckyPanel);
}

void ShowLuckySpinPanel::OnTriggerExit(const Contact& contact)
{
    // This also works during a run, when the close button is disabled.
    if (contact.tag == tags::Player)
        UI().uILuckyPanel->Close();
}

} // namespace Reelmoor
