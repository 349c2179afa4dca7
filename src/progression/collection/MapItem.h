#pragma once

#include "data/tables/ItemTables.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

class Label;
struct CatchFishEvent;
struct SelectMapEvent;

// An island's tab in the collection book, with the count of its species that are known.
class MapItem : public Component {
public:
    void SetInfo(std::vector<RawFishInfo> fishList);
    // Nothing happens on the tab that is already selected.
    void OnMapClicked();

    void Select() { UpdateBackgroundState(mapType); }
    void Deselect() { UpdateBackgroundState(MapType::None); }
    void UpdateBackgroundState(MapType selectedMapType);

    int CalculateCaughtFish() const;
    void UpdateDisplay();
    void UpdateFishCount();
    // Not a listener: the book recounts its tabs when it is opened.
    void OnFishCaught(const CatchFishEvent& event);

    MapType mapType = MapType::HomePort;
    std::vector<RawFishInfo> fishInMap;
    int totalFishCount = 0, caughtFishCount = 0;
    bool isSelected = false;

    Ref<Label> totalValue;
    Ref<SceneObject> mapContent; // the island's cells
    Ref<SceneObject> selectedItem, UnselectedItem;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SelectMapEventCallback(const SelectMapEvent& event);
};

} // namespace Reelmoor
