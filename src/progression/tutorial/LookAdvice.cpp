/*
 * Shows the camera hint at the home port while the quest to sell a fish is waiting, until the
 * player has dragged far enough.
 */
#include "progression/tutorial/LookAdvice.h"

#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/camera/TouchField.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/player/Player.h"
#include "progression/quests/ChainQuestManager.h"

namespace Reelmoor {

void LookAdvice::Update()
{
    constexpr float learntAfterPixels = 150;
    const bool isFishing = ThePlayer().playerFishing->IsFishing() || ThePlayer().playerFishing->IsAutoFishing();
    // Reel taps wander, and teach nothing.
    if (!isFishing)
        draggedPixels += std::abs(UI().touchField->TouchDist.x);
    // Both directions add up and the total is never reset: 100 pixels left and 60 right make 160,
    // which ends the hint for good.
    hint->SetActive(draggedPixels < learntAfterPixels && !isFishing &&
                    Controller().CurrentIsland() == MapType::HomePort &&
                    Controller().chainQuestManager->IsWaitingFor(ChainQuestType::SellAnyFish));
}

} // namespace Reelmoor
