#pragma once

#include "data/types/ItemTypes.h"
#include "engine/scene/Component.h"

#include <string>

namespace Reelmoor {

class Image;
class Label;
struct RawFishInfo;

// One fish in the grid of the bag or of the sale.
class FishItemInven final : public Component {
public:
    // The rarity shown is always the species' own. It forgets any newly caught weight.
    void Initialize(FishType type, FishRarity rarity);
    // Shown in place of the species' best weight until the bag next changes.
    void SetNewlyCaughtWeight(float kilograms);
    // Takes the fish in hand.
    void SelectFish();

    FishType fishType = FishType::Default;
    FishRarity fishRarity{};
    const RawFishInfo* data = nullptr;
    float currentFishWeight = 0;
    bool isNewlyCaughtFish = false;

    Ref<Image> fishImage, rarityImage;
    Ref<Label> weight, fishName;

private:
    void ShowWeight();
};

// "0kg", "12.5kg", "250kg"
std::string CellWeightText(float kilograms);
void BuildFishCell(SceneObject& object);

} // namespace Reelmoor
