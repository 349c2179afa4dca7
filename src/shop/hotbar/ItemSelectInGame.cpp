/*
 * Runs the hotbar, which decides whether the rod, the boat or a fish is in the player's hand. The
 * slots share the list allItems, sorted by their x position so that the rod comes first, the boat
 * second and the fish after them. A tap lets the other slots go, marks the tapped one, switches
 * the HUD and the profile's fishType, and then redraws the whole bar. Fish slots take their
 * highlight from fishType and gear slots from isSelected, so a change of what is held has to keep
 * the two in step.
 */
#include "shop/hotbar/ItemSelectInGame.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "engine/ui/Image.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {
namespace {

// These indices hold once UpdateSlots has sorted the list; before that the order is the one in
// which the slots awoke.
constexpr std::size_t RodSlot = 0, BoatSlot = 1, FirstFishSlot = 2;
constexpr std::size_t FishSlots = ItemSelectInGame::SlotCount - FirstFishSlot;

const FishInventoryItem* InBag(FishType type)
{
    const FishInventory& bag = Profile().GetFishInventory();
    const auto entry = std::ranges::find(bag, type, &FishInventoryItem::Type);
    // An entry with a quantity of 0 counts as no fish. The pointer leads into the profile's own
    // bag, so it should not be kept across a change to it.
    return entry != bag.end() && entry->Quantity > 0 ? &*entry : nullptr;
}

// Takes the bag by value, so sorting leaves the profile's order alone. The sort is stable:
// rarities 1, 3, 3 for A, B, C give B, C, A.
std::vector<FishType> RarestFirst(FishInventory bag)
{
    std::ranges::stable_sort(bag, std::greater{}, &FishInventoryItem::Rarity);
    std::vector<FishType> types;
    for (const FishInventoryItem& entry : bag)
        types.push_back(entry.Type);
    return types;
}

void Hold(FishType type)
{
    Profile().fishType = type;
    Profile().Save();
}

} // namespace

void ItemSelectInGame::Awake()
{
    allItems.emplace_back(this);
    if (!itemImage)
        Log::Error("itemImage is not assigned for {}", Object().Name());
    if (!ItemSelect)
        Log::Error("ItemSelect is not assigned for {}", Object().Name());
    ShowItem({});
}

void ItemSelectInGame::OnDestroy()
{
    // The list is shared and outlives the slot, so a pointer left behind would reach the next walk
    // over it. Entries that are already null go too.
    std::erase_if(allItems, [this](const ItemSelectInGame* slot) { return !slot || slot == this; });
}

Routine ItemSelectInGame::InitializeSlots()
{
    // By then the slots have been laid out.
    co_await EndOfFrame();
    UpdateSlots();
    // The rest is done once for the whole bar, by the leftmost slot. It drops a fish kept from the
    // last save and selects itself, so play starts with the rod in hand.
    if (allItems.front() != this)
        co_return;
    if (Profile().fishType != FishType::Default)
        Hold(FishType::Default);
    if (!isSelected)
        ToggleSelect();
}

void ItemSelectInGame::UpdateSlots()
{
    std::erase(allItems, nullptr);
    std::ranges::stable_sort(allItems, {}, [](const ItemSelectInGame* slot) { return slot->Object().Position().x; });
    // With more or fewer slots, as while the bar is still being built, the fixed indices could
    // name the wrong ones, so nothing is drawn.
    if (allItems.size() != SlotCount)
        return;

    const PlayerProfile& profile = Profile();
    for (std::size_t i = 0; i < SlotCount; ++i) {
        ItemSelectInGame& slot = *allItems[i];
        // Read before the flags below are rewritten: a gear slot keeps its mark only if it already
        // had the same role. Fish slots get theirs from ShowFish at the end.
        slot.Mark(slot.isSelected && (i == RodSlot ? slot.isFishingRodSlot : slot.isBoatSlot));
        slot.isFishingRodSlot = i == RodSlot;
        slot.isBoatSlot = i == BoatSlot;
        slot.currentRodType = profile.rodType;
        slot.currentBoatType = profile.boatType;
    }
    allItems[RodSlot]->ShowItem(IconOf(profile.rodType));
    // The default boat stands for having none, so its slot is drawn empty.
    allItems[BoatSlot]->ShowItem(profile.boatType == BoatType::Default ? Sprite() : IconOf(profile.boatType));
    ShowFish(RarestFirst(profile.GetFishInventory()));
}

void ItemSelectInGame::OnNewFishCaught(FishType newFishType)
{
    if (!InBag(newFishType))
        return;
    // The catch comes with the rod in hand, and the highlight stays on what is in the hand.
    const bool holdsGear = std::ranges::any_of(allItems, [](const ItemSelectInGame* slot) {
        return slot->isSelected && (slot->isFishingRodSlot || slot->isBoatSlot);
    });
    // With gear in hand the catch is only shown. Otherwise it is taken up, but just when no other
    // fish is held.
    if (!holdsGear && Profile().fishType == FishType::Default)
        Hold(newFishType);
    std::vector<FishType> types = ShownFish();
    // The catch goes to the front and ShowFish drops what no longer fits. With four fish slots, A
    // B C D and a catch E become E A B C.
    types.insert(types.begin(), newFishType);
    ShowFish(types);
    if (!holdsGear)
        UnmarkGear();
}

void ItemSelectInGame::OnFishSelectedFromInventory(FishType newFishType)
{
    if (!InBag(newFishType))
        return;
    Hold(newFishType);
    std::vector<FishType> types = ShownFish();
    // The first fish shown makes room and the chosen one joins at the end, so A B C D with E
    // becomes B C D E.
    if (!types.empty())
        types.erase(types.begin());
    types.push_back(newFishType);
    ShowFish(types);
    UnmarkGear();
}

void ItemSelectInGame::TakeRod()
{
    const auto rod =
        std::ranges::find_if(allItems, [](const ItemSelectInGame* slot) { return slot->isFishingRodSlot; });
    // ToggleSelect on a selected slot would put the rod away, so it is called only when the rod is
    // not in hand.
    if (rod != allItems.end() && !(*rod)->isSelected)
        (*rod)->ToggleSelect();
}

std::vector<FishType> ItemSelectInGame::ShownFish()
{
    std::vector<FishType> types;
    for (std::size_t i = FirstFishSlot; i < allItems.size(); ++i)
        if (allItems[i]->currentFishType != FishType::Default)
            types.push_back(allItems[i]->currentFishType);
    return types;
}

void ItemSelectInGame::ShowFish(const std::vector<FishType>& types)
{
    for (std::size_t i = 0; i < FishSlots && FirstFishSlot + i < allItems.size(); ++i) {
        ItemSelectInGame& slot = *allItems[FirstFishSlot + i];
        const bool isFilled = i < types.size();
        // Slots beyond the end of the list are cleared, so a shorter list leaves no old fish
        // behind.
        slot.currentFishType = isFilled ? types[i] : FishType::Default;
        slot.ShowItem(isFilled ? IconOf(types[i]) : Sprite());
        // Compares with the profile, so a caller that changes the held fish has to call Hold
        // before this.
        slot.Mark(isFilled && types[i] == Profile().fishType);
    }
}

void ItemSelectInGame::UnmarkGear()
{
    for (ItemSelectInGame* slot : allItems)
        if (slot->isFishingRodSlot || slot->isBoatSlot)
            slot->Mark(false);
}

void ItemSelectInGame::ToggleSelect()
{
    if (!ItemSelect)
        return;
    // A tap on the slot in use empties the hand. Hold comes before the redraw, which would
    // otherwise mark the fish again.
    if (isSelected) {
        Deselect();
        Hold(FishType::Default);
        return UpdateSlots();
    }
    // The slot may show a fish that has since left the bag. TakeFish relies on this check when it
    // reads the rarity through InBag's pointer.
    if (currentFishType != FishType::Default && !InBag(currentFishType))
        return Log::Warning("Cannot select {}: No fish in inventory", currentFishType);
    // Before the others let go, so that a tap on an empty slot leaves the hand as it was.
    const bool isEmpty =
        isBoatSlot ? currentBoatType == BoatType::Default : !isFishingRodSlot && currentFishType == FishType::Default;
    if (isEmpty)
        return;

    // Walks a copy, so the loop stays valid even if the HUD calls inside Deselect lead to a change
    // in allItems.
    for (ItemSelectInGame* slot : std::vector(allItems))
        if (slot != this)
            slot->Deselect();
    Mark(true);
    if (isFishingRodSlot || isBoatSlot)
        TakeGear();
    else
        TakeFish();
    // By now fishType names the fish taken, so the redraw marks it even if sorting by rarity moves
    // it to another slot.
    UpdateSlots();
}

void ItemSelectInGame::TakeGear()
{
    Profile().fishType = FishType::Default;
    if (isFishingRodSlot)
        UI().gameplayPanel->OnChangeToFishingRod();
    else if (!ThePlayer().IsOnBoat())
        UI().gameplayPanel->OnChangeToBoat();
    ThePlayer().ResetFishCalt();
}

// Deselecting the other slots has already hidden the cast and boat buttons and dropped the last fish.
void ItemSelectInGame::TakeFish()
{
    Hold(currentFishType);
    UI().gameplayPanel->EnterFishMode();
    Raise(SelectFishEvent{.FishType = currentFishType, .FishRarity = InBag(currentFishType)->Rarity});
}

void ItemSelectInGame::Deselect()
{
    Mark(false);
    GameplayPanel& hud = *UI().gameplayPanel;
    // ToggleSelect calls this for the other slots whether or not they were selected, so these
    // exits also run for modes that were not active.
    if (isFishingRodSlot)
        hud.ExitFishingRodState();
    else if (isBoatSlot)
        hud.ExitBoatState();
    else
        hud.ExitFishMode();
}

void ItemSelectInGame::Mark(bool selected)
{
    isSelected = selected;
    if (ItemSelect)
        ItemSelect->SetActive(selected);
}

// An empty sprite hides both the backdrop and the picture, which is how a slot with nothing in it
// is drawn.
void ItemSelectInGame::ShowItem(const Sprite& icon)
{
    if (backdrop)
        backdrop->SetActive(bool(icon));
    if (!itemImage)
        return;
    itemImage->SetSprite(icon);
    itemImage->Object().SetActive(bool(icon));
}

} // namespace Reelmoor
