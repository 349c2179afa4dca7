/*
 * Picks a random outfit for a bot, then matches its animator and rod holder to the outfit's gender
 * and seats a pooled rod in that holder. The rod is kept in two places, selectedRod here and
 * fishingRod on the controller, which are set and cleared together.
 */
#include "gameplay/bots/RandomOutfitForBot.h"

#include "core/pools/ClonePoolManager.h"
#include "core/utils/TransformExtensions.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/bots/BotAction.h"
#include "gameplay/bots/BotController.h"
#include "gameplay/fishing/FishingRod.h"
#include "shop/outfits/PlayerPreviewManager.h"

namespace Reelmoor {

void RandomOutfitForBot::SetRandomOutfit()
{
    const CharacterType outfit = Random::Pick(EnumValues<CharacterType>);
    const bool isBoy = GameController::GetCharacterGender(outfit);
    botController->botPreviewManager->LoadSkin(outfit);
    botController->_botAction->_animator = isBoy ? boyAnimator : girlAnimator;

    // The old rod goes back before selectedRod is overwritten; afterwards nothing here would refer
    // to it.
    ClearOutfit();
    SceneObject& holder = isBoy ? *boyRodHolder : *girlRodHolder;
    botController->fishingRod = selectedRod = ThePool().InstantiateFishingRod(holder.Position());
    // The pool may give no rod, and then both references stay null.
    if (selectedRod) {
        TransformExtensions::SeatOn(selectedRod->Object(), holder);
        selectedRod->_bait->_rootTrans = Object();
    }
}

void RandomOutfitForBot::GetRandomOutfit()
{
    botController->botPreviewManager->LoadSkin(Random::Pick(EnumValues<CharacterType>));
}

void RandomOutfitForBot::ClearOutfit()
{
    // The reference is emptied as it is read, so a second call cannot return the same rod twice.
    if (FishingRod* rod = std::exchange(selectedRod, nullptr))
        ThePool().DestroyFishingRod(rod);
    if (botController)
        botController->fishingRod = nullptr;
}

void RandomOutfitForBot::OnDestroy()
{
    // When the whole scene goes there is no pool to return it to.
    if (GameController::Instance() && ClonePoolManager::Instance())
        ClearOutfit();
}

} // namespace Reelmoor
