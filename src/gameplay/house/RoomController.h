#pragma once

#include "data/types/WorldTypes.h"
#include "engine/scene/Component.h"

#include <map>
#include <vector>

namespace Reelmoor {

class ConstructionButton;
class ParticleSystem;
class RoomItem;
struct GoldEvent;
struct RawRoomInfo;
struct RawRoomInfoData;

// The player's house: which piece each room is at, paying for it, and the roof once all are built.
// Only the built pieces are saved; the progress is counted from them at every start.
class RoomController : public Component {
public:
    void TryBuildComponent(ConstructionButton* button, const std::string& itemName);
    // Offers the pads of each room's present step.
    void UpdateButtonVisibility();
    bool AreAllRoomsCompleted() const;
    // The cups are granted, not taken.
    void DeductResources(int goldCost, int cupCost);
    // Sends the player home.
    void SetPlayerTransform();
    // Null when the table has no such piece.
    const RawRoomInfo* FindRow(HouseRoom room, int id, std::string_view name) const;

    const RawRoomInfoData* roomData = nullptr;
    std::vector<Ref<RoomItem>> houseItems;
    std::vector<Ref<ConstructionButton>> constructionButtons;
    Ref<SceneObject> playerTransform; // where the player arrives
    Ref<SceneObject> roofTop;
    Ref<ParticleSystem> buildPoof;
    Ref<SceneObject> player;

private:
    using Step = std::pair<HouseRoom, int>;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnGoldChanged(const GoldEvent&);
    void CountBuilt(Step step);
    void Celebrate(const RoomItem& item);

    std::map<HouseRoom, int> roomProgress; // the id of the step it is at
    std::map<Step, int> buttonsPerId, builtButtonsPerId;
};

} // namespace Reelmoor
