#pragma once

#include "core/ui/BaseUI.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Reelmoor {

class FishItemInven;

// A screen with a cell for each fish in the bag, rarest first.
class FishGridPanel : public BaseUI {
public:
    Template fishItemTemplate;
    Ref<RectTransform> fishInventoryContainer; // its grid layout sizes it to the cells
    std::vector<Ref<FishItemInven>> spawnedFishItems;

protected:
    // Cells are reused, and new ones are made a few screenfuls a frame, so that a full bag opens without a hitch.
    void RebuildGrid();

private:
    Routine FillCells();

    std::vector<Ref<FishItemInven>> cells; // all that were ever made; the spawned ones come first
    RoutineHandle filling;
};

} // namespace Reelmoor
