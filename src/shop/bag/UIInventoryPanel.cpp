/*
 * Runs the bag window: it refreshes the tabs and cards, redraws the fish grid and keeps the slot
 * capacity. Enabling the panel subscribes it to events and loads the capacity; showing it later
 * runs OnInAnimationStart, which refreshes the contents. currentMaxSlots is the limit in force and
 * the Prefs value its lasting copy, so a gain has to reach both.
 */
#include "shop/bag/UIInventoryPanel.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "data/events/ProfileEvents.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/UIManager.h"
#include "gameplay/sound/SoundManager.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"
#include "shop/bag/BarItem.h"
#include "shop/bag/FishItemInven.h"
#include "shop/bag/FishingRodInv.h"
#include "shop/bag/PetInvItem.h"
#include "shop/bag/ShipInv.h"
#include "shop/cards/CardText.h"
#include "shop/cards/Companions.h"
#include "shop/cards/Picking.h"
#include "shop/traders/TraderPrompt.h"

namespace Reelmoor {
namespace {

constexpr Color fullColor{1, 0, 0, 1}, grownColor{0, 1, 0, 1};

// Bounded, in case the save is damaged.
int StoredCapacity()
{
    using Bag = UIInventoryPanel;
    // The bound is 40 below the int maximum, so adding an increment of 20 to the returned value
    // cannot overflow. A stored 0 or -5 comes back as 1.
    constexpr int largest = std::numeric_limits<int>::max() - 2 * Bag::SLOT_INCREMENT;
    return std::clamp(Prefs::GetInt(Bag::SLOT_COUNT_KEY, Bag::INITIAL_SLOT_COUNT), 1, largest);
}

} // namespace

void UIInventoryPanel::SetInfo()
{
    // Showing comes back here through the show-start hook.
    if (!IsVisible())
        return Show();
    for (std::size_t i = 0; i < barItems.size(); ++i)
        barItems[i]->SetInfo(BarType(i));
    SetRodInfo();
    SetBoatInfo();
    SetPetInfo();
    // Goes through the event so that OnSelectTap switches the pages. It ignores an index past the
    // last page, so such a value is replaced here by the first tab.
    Raise(
        SelectTapEvent{.TapSelectType = std::size_t(_tapSelectType) < BarObjects.size() ? _tapSelectType : BarType()});
}

void UIInventoryPanel::SetRodInfo()
{
    for (FishingRodInv* card : rodItems)
        card->SetInfo();
}

void UIInventoryPanel::SetBoatInfo()
{
    for (ShipInv* card : boatItems)
        card->SetInfo();
}

void UIInventoryPanel::SetPetInfo()
{
    for (PetInvItem* card : petItems)
        card->SetInfo();
    // Has to follow the loop, which refreshes each card's isUnlocked. An empty list also shows the
    // note.
    noPetsText->SetActive(std::ranges::none_of(petItems, [](const PetInvItem* card) { return card->isUnlocked; }));
}

void UIInventoryPanel::OnClose()
{
    ReturnToPlay(*this);
}

bool UIInventoryPanel::CanAddFishToInventory(int count) const
{
    // The sum is made in 64 bits so that a large count cannot overflow. With 100 slots and 99
    // fish, one more fits and two do not.
    return currentMaxSlots >= std::int64_t{Profile().GetFishCount()} + count;
}

// Only the first cell of that type is updated. Without such a cell nothing happens.
void UIInventoryPanel::UpdateNewlyCaughtFish(FishType fishType, float weight)
{
    for (FishItemInven* cell : spawnedFishItems)
        if (cell->fishType == fishType)
            return cell->SetNewlyCaughtWeight(weight);
}

void UIInventoryPanel::OnRewardBtn()
{
    AdManager::Instance()->Show(AdsType::Rewarded, {this, &UIInventoryPanel::UnlockMoreSlots}, "buy_inventory_slot");
    PlayClick();
}

void UIInventoryPanel::UnlockMoreSlots()
{
    currentMaxSlots += SLOT_INCREMENT;
    // Must come before UpdateSlotCountText below, which reads the stored value and not
    // currentMaxSlots.
    Prefs::SetInt(SLOT_COUNT_KEY, currentMaxSlots);
    Prefs::Flush();
    // The offer is taken: its window makes way for the bag's own count, which shows the gain.
    buySlotPanel->SetActive(false);
    // Two counts running at once would both write to totalSlot. If the panel is not active no new
    // one starts, and the label catches up when ShowFish next runs.
    capacityAnimation.Stop();
    if (IsActiveAndEnabled())
        capacityAnimation = StartRoutine(AnimateCapacity());
    PlayClick();
    TrackingManager::TrackEvent("unlock_slots", "Inventory", currentMaxSlots);
    Raise(InventorySlotsUpdatedEvent{.NewMaxSlots = currentMaxSlots});
    UpdateSlotCountText();
}

void UIInventoryPanel::UpdateSlotCountText()
{
    // With 100 stored, the offer reads "Slot: 100" and " 120".
    currentSlotCount->SetText(fmt::format("Slot: {}", StoredCapacity()));
    newSlotCount->SetText(fmt::format(" {}", StoredCapacity() + SLOT_INCREMENT));
}

void UIInventoryPanel::ShowSlotOffer(bool shown)
{
    PlayClick();
    buySlotPanel->SetActive(shown);
}

void UIInventoryPanel::UnlockAllPetsAndEquipFirstThree()
{
    // Every pet is sent away in this pass, before the three are called, so that none called
    // earlier stays out beside them.
    for (const PetType pet : EnumValues<PetType>) {
        if (pet != PetType::Default)
            Profile().SetUnlockPet(pet);
        companions::SendAway(pet);
    }
    Profile().Save();
    for (const int pet : {1, 2, 3})
        companions::Call(PetType(pet));
    Raise(ActivePetsChangedEvent{});
    Log::Info("<color=green>Đã unlock + equip 3 pet đầu tiên!</color>");
    UI().inventoryPanel->SetPetInfo();
}

void UIInventoryPanel::OnEnable()
{
    auto& events = EventManager::Instance();
    events.AddListener(this, &UIInventoryPanel::OnSelectTap);
    events.AddListener<SelectRodEvent>(this, [this](const SelectRodEvent& e) { Pick(_fishingRodType, e.RodType); });
    events.AddListener<SelectBoatEvent>(this, [this](const SelectBoatEvent& e) { Pick(_boatType, e.BoatType); });
    events.AddListener<EquipRodEvent>(this, [this] { SetRodInfo(); });
    events.AddListener<RodPurchasedEvent>(this, [this] { SetRodInfo(); });
    events.AddListener<EquipBoatEvent>(this, [this] { SetBoatInfo(); });
    events.AddListener<BoatPurchasedEvent>(this, [this] { SetBoatInfo(); });
    events.AddListener<FishInventoryUpdatedEvent>(this, [this] { ShowFish(); });
    // A panel is enabled with the scene, so the capacity is known before the first catch.
    currentMaxSlots = StoredCapacity();
}

void UIInventoryPanel::OnDisable()
{
    // Drops all that OnEnable registered, including the lambdas that capture this, which must not
    // be called once the panel is gone.
    EventManager::Instance().RemoveListeners(this);
}

void UIInventoryPanel::OnInAnimationStart()
{
    SetInfo();
    // Undoes the swell of 1.2 that a capacity animation may have left behind if it was cut short.
    totalSlot->Object().SetLocalScale(Vec3(1));
    ShowFish();
    buySlotPanel->SetActive(false);
    UpdateSlotCountText();
}

void UIInventoryPanel::OnSelectTap(const SelectTapEvent& event)
{
    const auto tab = std::size_t(event.TapSelectType);
    // A negative value turns into a huge one in the cast, so this one test covers both ends. The
    // pages and the remembered tab then stay as they are.
    if (tab >= BarObjects.size())
        return;
    for (std::size_t i = 0; i < BarObjects.size(); ++i)
        BarObjects[i]->SetActive(i == tab);
    _tapSelectType = event.TapSelectType;
    PlayClick();
}

void UIInventoryPanel::ShowFish()
{
    constexpr float popSeconds = 0.3f;
    RebuildGrid();
    // The lambda looks up spawnedFishItems on each call, so it scales whatever cells the grid
    // holds at that moment.
    const auto scaleCells = [this](float scale) {
        for (const FishItemInven* cell : spawnedFishItems)
            cell->Object().SetLocalScale(Vec3(scale));
    };
    // Cells start at zero at once; otherwise they could be seen at full size before the tween's
    // first step. The previous tween is killed because it would scale the same cells.
    scaleCells(0);
    popIn.Kill();
    popIn = tween::Value(this, 0.f, 1, popSeconds, scaleCells).SetEase(Ease::OutBack);
    noFishText->SetActive(spawnedFishItems.empty());
    ShowCount();
}

void UIInventoryPanel::ShowCount()
{
    totalSlot->SetText(CountText(Profile().GetFishCount(), currentMaxSlots));
    // Turns red when not even one more fish fits: 99 of 100 is white, 100 of 100 is red.
    totalSlot->SetTint(CanAddFishToInventory(1) ? colors::White : fullColor);
}

Routine UIInventoryPanel::AnimateCapacity()
{
    constexpr float swell = 1.2f, swellSeconds = 0.3f, countSeconds = 0.5f;
    tween::Scale(this, totalSlot->Object(), swell, swellSeconds).SetEase(Ease::OutBack);
    tween::Tint(this, *totalSlot, grownColor, swellSeconds);
    co_await Seconds(swellSeconds);

    for (float elapsed = 0; elapsed < countSeconds;) {
        elapsed += Time::Delta();
        // currentMaxSlots already holds the new total, so the count starts an increment below it.
        // Going from 100 to 120, 0.25 of the 0.5 seconds gives 10 gained and shows 110. The cap at
        // 1 makes the last step land on exactly 20, even after a long frame.
        const auto gained = int(std::nearbyint(std::min(elapsed / countSeconds, 1.f) * SLOT_INCREMENT));
        totalSlot->SetText(CountText(Profile().GetFishCount(), currentMaxSlots - SLOT_INCREMENT + gained));
        co_await NextFrame();
    }

    tween::Scale(this, totalSlot->Object(), 1, swellSeconds).SetEase(Ease::InBack);
    // White is only the target of the fade. ShowCount then sets the proper tint, which is red if
    // the bag is still full.
    tween::Tint(this, *totalSlot, colors::White, swellSeconds).OnComplete([this] { ShowCount(); });
}

} // namespace Reelmoor
