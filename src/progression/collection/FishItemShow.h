#pragma once

#include "data/tables/ItemTables.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

class Image;
class Label;
struct SelectFishEvent;

// A species in the picker. Tapping it has the player hold one.
class FishItemShow : public Component {
public:
    // The rarity is the table's, whatever the save recorded.
    void Initialize(FishType type);
    void OnItemClicked();

    FishType fishType{};
    FishRarity fishRarity{};
    RawFishInfo data;

    Ref<Image> fishImage, rarityImage;
    Ref<Label> fishName, Raritytext;
    Ref<SceneObject> SelectedFish; // marks the species being held

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFishSelected(const SelectFishEvent& event);
};

} // namespace Reelmoor
