#pragma once

#include "progression/collection/SpeciesCell.h"

namespace Reelmoor {

class Label;
struct SelectFishItemEvent;

// A species in the collection book. Until it is landed only its silhouette shows.
class FishItemIndex : public SpeciesCell {
public:
    void SetInfo() override;
    void UpdateUIElements();
    void UpdateLockStatus() override;
    void OnItemClicked();

    FishRarity fishRarity{};

    Ref<Image> rarityImage;
    Ref<Label> fishName, Raritytext;
    Ref<SceneObject> selectingbg;

private:
    void OnEnable() override;
    void SelectFishItemEventCallback(const SelectFishItemEvent& event);
};

} // namespace Reelmoor
