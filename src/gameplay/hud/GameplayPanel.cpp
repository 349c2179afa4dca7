/*
 * Switches the HUD between rod, boat and fish in hand, and keeps its buttons, texts and red dots
 * in step with the game. Start reads the state as it stands, events then bring the changes, and
 * Update works out each frame what no event here reports, the hold hint and the rank. The flags
 * for automatic fishing and for a fish in hand are shared with the button handlers, and
 * SetAutoFishing carries the first of them to the player and to the button's two faces. HideBehind
 * takes the HUD away while another screen is up.
 */
#include "gameplay/hud/GameplayPanel.h"

#include "core/events/EventManager.h"
#include "data/DisplayName.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "data/events/ProfileEvents.h"
#include "data/events/ShopEvents.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/fishing/LuckBar.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/CupPanel.h"
#include "gameplay/player/Player.h"
#include "progression/tutorial/TutorialManager.h"
#include "rewards/calendar/DailyPanel.h"
#include "shop/bag/UIInventoryPanel.h"
#include "shop/hotbar/ItemSelectInGame.h"

namespace Reelmoor {
namespace {

bool StandsReadyToCast(const Player& player)
{
    const PlayerFishing& fishing = *player.playerFishing;
    // The luck meter is up while the cast button is held, and then the hint has been heeded.
    const bool isBusy =
        fishing.IsAutoFishing() || fishing.IsFishing() || fishing.IsReeling() || fishing.LuckBar().Object().IsActive();
    const bool standsStill = !player.isDie && !player.isMove && !player.isSwimingIdle && !player.isJump;
    return fishing.IsBring() && !isBusy && standsStill;
}

} // namespace

void GameplayPanel::OnEnable()
{
    EventManager& events = EventManager::Instance();
    events.AddListener<FishInventoryUpdatedEvent>(this, [this] { UpdateSlotDisplay(); });
    events.AddListener<InventorySlotsUpdatedEvent>(this, [this] { UpdateSlotDisplay(); });
    events.AddListener<EquipRodEvent>(this, [this](const EquipRodEvent& e) { SetButtonFishingRod(e.rodType); });
    events.AddListener(this, &GameplayPanel::OnSelectFish);
    // Stays on until the boat is next summoned, when OnThrow clears it.
    events.AddListener<BoatPurchasedEvent>(this, [this] { _redNotifySummonBoat->SetActive(true); });
    events.AddListener<BoatStateChangedEvent>(this,
                                              [this](const BoatStateChangedEvent& e) { UpdateBoatState(e.IsOnBoat); });
}

void GameplayPanel::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void GameplayPanel::Start()
{
    ThrowBait->SetActive(false);
    UpdateBoatState(ThePlayer().IsOnBoat());
    UpdateAutoFishingVisuals();
    UpdateSlotDisplay();
    SetButtonFishingRod(Profile().rodType);
    _txtNameFishingRod->Object().SetActive(ThePlayer().playerFishing->IsBring());
    _redNotifyPlayerInfo->SetActive(true);
}

void GameplayPanel::Update()
{
    ActiveTextHold();
    cupPanel->FollowRank();
}

void GameplayPanel::HideBehind(BaseUI& screen)
{
    Hide();
    // A screen is listened to once, however often it opens; a second listener would call Show
    // twice.
    if (std::ranges::count(rivals, &screen, &Ref<BaseUI>::Get) > 0)
        return;
    rivals.emplace_back(screen);
    // With two of these screens up, closing one leaves the HUD hidden, and closing the second
    // brings it back.
    screen.UiElement().onOutAnimationStart.Add(this, [this] {
        if (std::ranges::none_of(rivals, [](const BaseUI* rival) { return rival && rival->IsVisible(); }))
            Show();
    });
}

void GameplayPanel::OnChangeToFishingRod()
{
    // After a fish is chosen in the bag the rod may still be in hand with its slot unmarked, and a toggle would put
    // it away.
    PlayerFishing& fishing = *ThePlayer().playerFishing;
    if (!fishing.IsBring() || fishing.IsFishing() || fishing.IsReeling())
        fishing.BringFishingRod();
    SetUIForFishingState();
}

void GameplayPanel::ExitFishingRodState()
{
    // The turn is ended first, because the rod cannot be put away during one.
    PlayerFishing& fishing = *ThePlayer().playerFishing;
    StopAutoFishing();
    fishing.HandleBaitCollisionFail();
    if (fishing.IsBring())
        fishing.BringFishingRod();
    // Must come after StopAutoFishing, which brings the cast button back.
    ThrowBait->SetActive(false);
}

void GameplayPanel::OnChangeToBoat()
{
    isInFishMode = false;
    ThrowBait->SetActive(false);
    ThrowBoat->SetActive(true);
}

void GameplayPanel::ExitBoatState()
{
    ThrowBoat->SetActive(false);
}

void GameplayPanel::ExitFishMode()
{
    isInFishMode = false;
    ThePlayer().ResetFishCalt();
}

void GameplayPanel::DropHeldFish()
{
    Profile().fishType = FishType::Default;
    Profile().Save();
    ItemSelectInGame::UpdateSlots();
    ExitFishMode();
}

void GameplayPanel::SetUIForFishingState()
{
    isInFishMode = false;
    ShowCastButton();
    ThrowBoat->SetActive(false);
}

void GameplayPanel::ShowCastButton()
{
    ThrowBait->SetActive(!_isAutoFishing);
}

void GameplayPanel::OnSelectFish(const SelectFishEvent& event)
{
    // The event can name a fish of which none is left. Fish mode is then off, and the profile and
    // the slots let go of that fish.
    isInFishMode = Profile().GetFishQuantity(event.FishType) > 0;
    if (isInFishMode)
        return;
    Profile().fishType = FishType::Default;
    Profile().Save();
    ItemSelectInGame::UpdateSlots();
}

// Shows the summon button ashore without the rod; aboard, or with the rod out, hides it.
void GameplayPanel::UpdateBoatState(bool isOnBoat)
{
    _isOnBoat = isOnBoat;
    // With the rod in hand, its place belongs to the cast button.
    ThrowBoat->SetActive(!_isOnBoat && !ThePlayer().playerFishing->IsBring());
}

void GameplayPanel::StopAutoFishing()
{
    // Without this a call while automatic fishing is off would cancel a cast made by hand.
    if (!_isAutoFishing)
        return;
    SetAutoFishing(false);
    // SetAutoFishing brings the button back only with the rod in hand; here it returns in any
    // case.
    ThrowBait->SetActive(true);
    ThePlayer().playerFishing->StopAutoFishingLoop();
    ThePlayer().playerFishing->CancelFishing();
}

void GameplayPanel::SetAutoFishing(bool isOn)
{
    _isAutoFishing = isOn;
    ThePlayer().playerFishing->SetIsAutoFishing(isOn);
    UpdateAutoFishingVisuals();
    // Turned on, this hides the cast button. Turned off, it shows it if the rod is out and
    // otherwise leaves it as it was.
    if (isOn || ThePlayer().playerFishing->IsBring())
        ShowCastButton();
}

void GameplayPanel::UpdateAutoFishingVisuals()
{
    _goOnAutoFishing->SetActive(!_isAutoFishing);
    _goOffAutoFishing->SetActive(_isAutoFishing);
}

void GameplayPanel::SetButtonFishingRod(FishingRodType rodtype)
{
    _txtNameFishingRod->SetText(DisplayName(rodtype));
}

void GameplayPanel::ActiveTextHold()
{
    goTextHold->SetActive(Controller().tutorialManager->IsTutorialDone() && StandsReadyToCast(ThePlayer()));
}

void GameplayPanel::DisableTextHold()
{
    // Lasts until the next Update, which works the hint out afresh.
    goTextHold->SetActive(false);
}

void GameplayPanel::ShowHint(SceneObject& hint)
{
    // Switched off first, because activating an object that is already active would not start it
    // again.
    hint.SetActive(false);
    hint.SetActive(true);
}

void GameplayPanel::UpdateSlotDisplay()
{
    const int total = Profile().GetFishCount();
    const int capacity = UI().inventoryPanel->currentMaxSlots;
    txtValue->SetText(fmt::format("{}/{}", total, capacity));
    // A full bag is red already: 99/100 is white, 100/100 red.
    txtValue->SetTint(total < capacity ? colors::White : colors::Red);
}

void GameplayPanel::UpdateRedDaily()
{
    const DailyPanel& daily = *UI().dailyPanel;
    // Copies the panel's two dots as they are now, so call it after either has changed.
    redDaily->SetActive(daily.redGift->IsActive() || daily.redQuest->IsActive());
}

void GameplayPanel::SetRedNotificationSideQuest(bool active)
{
    RedNotificationSideQuest->SetActive(active);
}

void GameplayPanel::UpdateAvatar(bool isMale)
{
    boyAva->SetActive(isMale);
    girlAva->SetActive(!isMale);
}

} // namespace Reelmoor
