/*
 * Fills the grid with one cell per fish, reusing cells from earlier fills. RebuildGrid restarts
 * FillCells, which hides the spare cells, then walks the bag's entries and sets up a cell for each
 * unit of quantity.
 */
#include "shop/bag/FishGridPanel.h"

#include "data/PlayerProfile.h"
#include "shop/bag/FishItemInven.h"

namespace Reelmoor {

void FishGridPanel::RebuildGrid()
{
    // Two fills at once would both write to spawnedFishItems and cells.
    filling.Stop();
    filling = StartRoutine(FillCells());
}

Routine FishGridPanel::FillCells()
{
    constexpr std::size_t newCellsPerFrame = 40;
    // A copy, since the bag may change between frames.
    const FishInventory bag = Profile().GetFishInventory();
    for (std::size_t spare = Profile().GetFishCount(); spare < cells.size(); ++spare)
        cells[spare]->Object().SetActive(false);

    spawnedFishItems.clear();
    for (const FishInventoryItem& entry : bag) {
        for (int i = 0; i < entry.Quantity; ++i) {
            const bool isNew = spawnedFishItems.size() == cells.size();
            if (isNew)
                cells.push_back(fishItemTemplate.Instantiate(&fishInventoryContainer->Object()).Get<FishItemInven>());
            const Ref<FishItemInven> cell = spawnedFishItems.emplace_back(cells[spawnedFishItems.size()]);
            cell->Initialize(entry.Type, entry.Rarity);
            cell->Object().SetActive(true);
            // Only new cells count: starting from none, 100 fish pause after the 40th and 80th,
            // while a refill of existing cells does not pause.
            if (isNew && cells.size() % newCellsPerFrame == 0)
                co_await NextFrame();
        }
    }
}

} // namespace Reelmoor
