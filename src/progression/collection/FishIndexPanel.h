#pragma once

#include "core/ui/BaseUI.h"
#include "data/types/ItemTypes.h"

#include <optional>

namespace Reelmoor {

class FishItemIndex;
class Image;
class Label;
class MapItem;
struct CatchFishEvent;

// The collection book: a cell for every species under a tab for every island, and the details of one of them.
class FishIndexPanel : public BaseUI {
public:
    void OnInAnimationStart() override;
    void OnClose();
    // The details go to the island's first known species.
    void SelectMapItem(MapItem& selectedItem);
    void OnFishItemSelected(const FishItemIndex& fishItem);
    // For developers.
    void UnlockAllFish();

    std::vector<Ref<FishItemIndex>> indexItems;
    std::vector<Ref<MapItem>> mapItems;
    Ref<Label> totalFish; // the title
    Ref<Label> fishName, fishRarity, fishWeight, bestCaughtWeight;
    Ref<Image> fishImage;

    Ref<MapItem> currentSelectedMapItem;
    std::optional<FishType> pickedFish; // by the latest tap
    int caughtFishCount = 0, totalFishCount = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnFishCaught(const CatchFishEvent& event);
    void SetupMaps();
    void SelectMapByCurrentIsland();
    void AutoSelectFirstUnlockedFish();
    void ClearFishInfo();
    void UpdateTotalFishDisplay();
    int CalculateCaughtFish() const;
};

void BuildFishIndexLayout(FishIndexPanel& panel);

} // namespace Reelmoor
