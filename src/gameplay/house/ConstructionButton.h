#pragma once

#include "core/ticks/TickableBehaviour.h"
#include "data/types/WorldTypes.h"
#include "engine/math/Math.h"
#include "engine/physics/ContactListener.h"

namespace Reelmoor {

class Label;
class RoomController;
class RoomItem;
struct RawRoomInfo;

// A pad in the floor. It rises when its piece is next in line, and builds it when the player steps on it.
class ConstructionButton : public TickableBehaviour, public ContactListener {
public:
    // Offers the piece, or brings the offer up to date with the player's gold.
    void ActivateButton();
    void DeactivateButton();
    void UpdateCostDisplay();
    void TriggerBuild();
    void TrackSuccessfulPurchase(const std::string& itemName);
    void OnTickableUpdated(float dt) override;

    Reelmoor::HouseRoom HouseRoom{};
    int id = 0;
    Ref<RoomItem> associatedRoomItem;
    Ref<RoomController> roomController;

    Ref<SceneObject> buttonTransform;             // the part that slides
    Ref<SceneObject> buttonObject, buttonCantBuy; // its looks with and without the gold
    Ref<SceneObject> Holder;                      // the sign that carries the next
    Ref<Label> costDisplay;
    float animationTime = 0.5f;
    bool isActive = false, isAnimating = false;

private:
    void Awake() override;
    void OnTriggerEnter(const Contact& contact) override;
    const RawRoomInfo* Row() const;

    Vec3 initialPosition, hiddenPosition;
    float animationTimer = 0;
};

} // namespace Reelmoor
