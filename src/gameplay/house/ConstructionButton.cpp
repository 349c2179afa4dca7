/*
 * Runs one floor pad that offers a house piece for gold. RoomController decides when it is
 * offered, through ActivateButton and DeactivateButton, and ticks slide it up into place. When the
 * player steps on it, the pad hands the purchase back to RoomController::TryBuildComponent, which
 * takes the gold and builds.
 */
#include "gameplay/house/ConstructionButton.h"

#include "data/PlayerProfile.h"
#include "data/tables/WorldTables.h"
#include "engine/ui/Label.h"
#include "gameplay/house/RoomController.h"
#include "gameplay/house/RoomItem.h"
#include "gameplay/sound/SoundManager.h"
#include "services/tracking/TrackingManager.h"

namespace Reelmoor {

void ConstructionButton::Awake()
{
    constexpr float depth = 0.5f;
    // The pad's starting place is its raised one. Both positions must be known before
    // DeactivateButton, which lowers the pad to the hidden one.
    initialPosition = buttonTransform->Position();
    hiddenPosition = initialPosition - axis::Up * depth;
    DeactivateButton();
}

const RawRoomInfo* ConstructionButton::Row() const
{
    // The name of the piece's scene object is part of the key, so renaming it without the table
    // leaves the pad with no row and therefore no offer.
    return roomController && associatedRoomItem
               ? roomController->FindRow(HouseRoom, id, associatedRoomItem->Object().Name())
               : nullptr;
}

void ConstructionButton::ActivateButton()
{
    const RawRoomInfo* row = Row();
    if (!row || !buttonObject || !buttonCantBuy || !costDisplay) {
        DeactivateButton();
        return;
    }
    // Only a change from inactive starts the rise. RoomController calls this again when gold
    // changes, and those calls must refresh the looks without replaying the slide.
    if (!std::exchange(isActive, true)) {
        isAnimating = true;
        animationTimer = 0;
        ResumeFrameTicks();
    }
    const bool isAffordable = Profile().Gold >= row->Gold;
    // Comes after isActive is raised, since UpdateCostDisplay writes nothing for an inactive pad.
    UpdateCostDisplay();
    buttonObject->SetActive(isAffordable);
    buttonCantBuy->SetActive(!isAffordable);
    Holder->SetActive(true);
}

void ConstructionButton::DeactivateButton()
{
    for (SceneObject* part : {buttonObject, buttonCantBuy, Holder})
        if (part)
            part->SetActive(false);
    isActive = isAnimating = false;
    // A zero vector means Awake has not set the position yet. Moving there would throw the pad to
    // the world's origin.
    if (hiddenPosition != Vec3(0))
        buttonTransform->SetPosition(hiddenPosition);
}

void ConstructionButton::UpdateCostDisplay()
{
    if (const RawRoomInfo* row = Row(); row && isActive && costDisplay)
        costDisplay->SetText(fmt::format("<color=white>{}</color>\n {}", row->Name, row->Gold));
}

void ConstructionButton::OnTickableUpdated(float dt)
{
    // Still until the next rise.
    if (!isAnimating)
        return PauseFrameTicks();
    animationTimer += dt;
    const float t = Clamp01(animationTimer / animationTime);
    // With the default half second, the pad is halfway up after 0.25 seconds, which is 0.25 units
    // below its place.
    buttonTransform->SetPosition(Lerp(hiddenPosition, initialPosition, t));
    isAnimating = t < 1;
}

void ConstructionButton::OnTriggerEnter(const Contact& contact)
{
    if (contact.other.Get() != roomController->player.Get())
        return;
    TriggerBuild();
    PlayClick();
}

void ConstructionButton::TriggerBuild()
{
    const RawRoomInfo* row = Row();
    if (!isActive || !row)
        return;
    // TryBuildComponent returns no result, so a drop in gold is the sign that the purchase went
    // through. A refusal leaves the gold as it was.
    const auto goldBefore = Profile().Gold;
    roomController->TryBuildComponent(this, row->Name);
    if (Profile().Gold < goldBefore)
        TrackSuccessfulPurchase(row->Name);
}

void ConstructionButton::TrackSuccessfulPurchase(const std::string& itemName)
{
    TrackingManager::TrackEvent("successful_purchase", "item_name", itemName);
}

} // namespace Reelmoor
