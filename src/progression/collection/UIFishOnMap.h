#pragma once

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
    void OnInAnimationStart() override;
    // It stands where the other prompts do, and gives way to them.
    void Affect(DrawState& state) const override;

    std::vector<Ref<FishItemOnMap>> indexItems;
    Ref<SceneObject> islandMap, snowMap, volcanoMap, coconutMap; // each island's picture, with its cells

private:
    void SetActiveMapObject();
    Routine AutoHideAfterDelay(float seconds);
};

void BuildFishOnMapLayout(UIFishOnMap& popup);

} // namespace Reelmoor
