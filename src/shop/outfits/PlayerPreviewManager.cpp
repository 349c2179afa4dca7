/*
 * Dresses a character who has a boy's and a girl's model, one of them active at a time. LoadSkin
 * shows the right model, changes its costume and, for the player alone, brings the animator, the
 * portrait and the rod into line.
 */
#include "shop/outfits/PlayerPreviewManager.h"

#include "art/characters/Person.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/UIManager.h"
#include "gameplay/fishing/FishingRod.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerAnimator.h"
#include "shop/outfits/SelectAvatarPanel.h"

namespace Reelmoor {

void PlayerPreviewManager::Awake()
{
    if (isPlayer)
        SetActiveModelByGender(SelectAvatarPanel::GetSavedGender());
}

void PlayerPreviewManager::LoadSkin(CharacterType characterType)
{
    const bool isMale = GetCharacterGender(characterType);
    SetActiveModelByGender(isMale);
    // A value outside the enum still switches the model, but changes no clothes and leaves the
    // portrait and the rod alone.
    if (std::ranges::count(EnumValues<CharacterType>, characterType) == 0)
        return;

    auto& person = (isMale ? boyModel : girlModel)->Get<Person>();
    Look look = person.CurrentLook();
    look.costume = Look::Of(characterType).costume;
    person.Wear(look);
    if (!isPlayer)
        return;

    // Otherwise an outfit of the other gender would leave the game animating the hidden model.
    ThePlayer().playerAnimator->SetGender(isMale);
    UI().gameplayPanel->UpdateAvatar(isMale);
    // Comes last, once the right model is showing and the animator follows it.
    SetInfo();
}

void PlayerPreviewManager::SetActiveModelByGender(bool isMale)
{
    boyModel->SetActive(isMale);
    girlModel->SetActive(!isMale);
}

void PlayerPreviewManager::SetInfo()
{
    ThePlayer().playerFishing->SetInfo();
}

void PlayerPreviewManager::Close()
{
    if (posRod)
        for (FishingRod* rod : posRod->FindAllInChildren<FishingRod>())
            ThePool().DestroyFishingRod(rod);
}

} // namespace Reelmoor
