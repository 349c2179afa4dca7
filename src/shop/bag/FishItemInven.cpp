/*
 * Shows one fish with its icon, name, rarity and weight, and makes it the chosen fish when
 * selected. Initialize readies a new or reused cell; SetNewlyCaughtWeight must come after it, as
 * Initialize clears the catch. Both end in ShowWeight, which picks the catch's weight or the best
 * one from the profile.
 */
#include "shop/bag/FishItemInven.h"

#include "core/events/EventManager.h"
#include "data/DisplayName.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "shop/hotbar/ItemSelectInGame.h"

namespace Reelmoor {

std::string CellWeightText(float kilograms)
{
    constexpr float wholeFrom = 100;
    if (kilograms <= 0)
        return "0kg";
    // 12.34 gives "12.3kg"; from 100 up the fraction is cut, not rounded, so 250.9 gives "250kg".
    return kilograms >= wholeFrom ? fmt::format("{:.0f}kg", std::floor(kilograms)) : fmt::format("{:.1f}kg", kilograms);
}

void FishItemInven::Initialize(FishType type, FishRarity)
{
    // Art and name depend on the type alone, so a cell reused for the same fish skips them. The
    // weight is refreshed below regardless, as the best weight may have changed.
    if (type != fishType) {
        fishType = type;
        data = &RowOf(type);
        fishRarity = data->FishRarity;
        fishImage->SetSprite(IconOf(type));
        rarityImage->SetSprite(Tables().SpriteCollection.fishRarities.at(fishRarity));
        fishName->SetText(DisplayName(type));
    }
    currentFishWeight = 0;
    isNewlyCaughtFish = false;
    ShowWeight();
}

void FishItemInven::SetNewlyCaughtWeight(float kilograms)
{
    currentFishWeight = kilograms;
    isNewlyCaughtFish = true;
    ShowWeight();
}

void FishItemInven::SelectFish()
{
    if (fishType == FishType::Default)
        return;
    // Stored before the event is raised, so that listeners find the new fish in the profile.
    Profile().fishType = fishType;
    Profile().Save();
    const FishInventory& bag = Profile().GetFishInventory();
    const auto entry = std::ranges::find(bag, fishType, &FishInventoryItem::Type);
    ItemSelectInGame::OnFishSelectedFromInventory(fishType);
    // If the bag has no entry for this fish, the species' own rarity stands in.
    Raise(SelectFishEvent{.FishType = fishType, .FishRarity = entry != bag.end() ? entry->Rarity : fishRarity});

    GameplayPanel& hud = *UI().gameplayPanel;
    hud.ThrowBait->SetActive(false);
    hud.ThrowBoat->SetActive(false);
    hud.EnterFishMode();
}

void FishItemInven::ShowWeight()
{
    const bool showsCatch = isNewlyCaughtFish && currentFishWeight > 0;
    weight->SetText(CellWeightText(showsCatch ? currentFishWeight : Profile().GetBestCaughtWeight(fishType)));
}

} // namespace Reelmoor
