#pragma once

#include "data/types/WorldTypes.h"
#include "gameplay/hud/HudPrompt.h"
#include "progression/collection/SpeciesCell.h"

namespace Reelmoor {

// A species in the arrival popup. While locked it shows no picture.
class FishItemOnMap : public SpeciesCell {
public:
    void UpdateLockStatus() override;
};

// Greets the player on each island with the species that live there. It takes no touches and goes by itself.
class UIFishOnMap : public HudPrompt {
public:
    // On arrival. Still up from the last island, it turns to the new one; for the same island it carries on.
    void Greet();
    void OnInAnimationStart() override { ShowCurrentIsland(); }
    // It stands where the other prompts do, and gives way to them and to the luck meter.
    void Affect(DrawState& state) const override;

    std::vector<Ref<FishItemOnMap>> indexItems;
    Ref<SceneObject> islandMap, snowMap, volcanoMap, coconutMap; // each island's picture, with its cells

private:
    void ShowCurrentIsland();
    void SetActiveMapObject();
    Routine AutoHideAfterDelay(float seconds);

    MapType shownIsland = MapType::None;
    RoutineHandle hiding;
};

void BuildFishOnMapLayout(UIFishOnMap& popup);

} // namespace Reelmoor
