/*
 * Keeps the advice bubbles and hands in step with where the player stands, by testing the scene
 * again on every update. SeaAdvice picks its text from whether the player floats, faces water or
 * still has to walk there. VoyageAdvice asks for a boat only when the guide leads far away and no
 * boat is near.
 */
#include "progression/tutorial/SeaAdvice.h"

#include "data/SceneContract.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/boats/BoatController.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/islands/ScrollingArrow.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {
namespace {

// Looks straight down from 6 ahead and 10 above, so the ray ends 10 below the player's own height.
// The first hit decides: a pier over the water counts as land.
bool FacesWater(const SceneObject& player)
{
    constexpr float ahead = 6, above = 10, reach = 20;
    const auto below = physics::Raycast(player.Position() + player.Forward() * ahead + axis::Up * above, -axis::Up,
                                        reach, MaskOf(layers::Default, layers::BaitWater));
    return below && below->object->Layer() == layers::BaitWater;
}

bool NeedsBoat()
{
    constexpr float overseas = 250, atHand = 25;
    const GameController& game = Controller();
    const auto distanceTo = [](const SceneObject& object) {
        return glm::distance(object.Position(), ThePlayer().Object().Position());
    };
    const ScrollingArrow& guide = *game.scrollingArrow;
    // A boat 20 away ends the advice, while one left 30 behind brings it back.
    return game.CurrentIsland() == MapType::HomePort && guide.IsActiveAndEnabled() && guide.target &&
           distanceTo(*guide.target) > overseas && !ThePlayer().playerFishing->IsFishing() &&
           !(game.boatPlayerSpawn && distanceTo(game.boatPlayerSpawn->Object()) < atHand);
}

} // namespace

void SeaAdvice::Update()
{
    const Player& player = ThePlayer();
    // With no text for the water, the player never counts as afloat here and the pointers stay
    // visible.
    const bool afloat = player.isSwimingIdle && !inTheWater.empty();
    ShowPointers(!afloat);
    if (afloat)
        label->SetText(inTheWater);
    else
        label->SetText(FacesWater(player.Object()) ? atTheWater
                                                   : "First, walk to\nthe <color=#E8700F>end of\nthe pier</color>!");
}

void SeaAdvice::OnDisable()
{
    // No update follows to bring the pointers back, so they must not be left transparent.
    ShowPointers(true);
}

void SeaAdvice::ShowPointers(bool shown)
{
    for (const Ref<CanvasGroup>& pointer : pointers)
        if (pointer)
            pointer->SetAlpha(shown ? 1.f : 0.f);
}

void VoyageAdvice::Update()
{
    const bool needsBoat = NeedsBoat();
    // The hand over the slot goes away once the button for throwing the boat is there.
    pickBoat->SetActive(needsBoat && !UI().gameplayPanel->ThrowBoat->IsActive());
    throwBoat->SetActive(needsBoat);
}

} // namespace Reelmoor
