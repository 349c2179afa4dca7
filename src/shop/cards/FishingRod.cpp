/*
 * Draws a rod's card from its table row and the profile, and carries out the rod's side of a
 * purchase. The base class decides whether a tap equips, plays an ad or buys, then calls the
 * overrides here, which read the price through the row pointer that the redraw sets. Ownership
 * goes through the shared unlock steps, and the highlight follows the equip event, not the redraw.
 */
#include "shop/cards/FishingRod.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/RewardEvents.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/quests/ChainQuestManager.h"
#include "services/tracking/TrackingManager.h"
#include "shop/cards/CardText.h"

namespace Reelmoor::cards {

void FishingRod::SetInfo()
{
    const RawFishingRodInfo& row = RowOf(rodtype);
    data = &row;
    Object().SetActive(row.ShowInShop);
    if (!row.ShowInShop)
        return;
    ShowItem(IconOf(rodtype), Tables().SpriteCollection.rodRarities.at(row.FishingRodRarity));
    // This step settles isUnlocked, which the offer drawn next reads, so the two cannot change
    // places.
    UpdateGlowStatus();
    UpdateUIElements();
    // Only the equip event lights a card up.
    if (!isUnlocked)
        ShowInUse(false);
}

void FishingRod::OnPreview()
{
    Raise(SelectRodEvent{.RodType = rodtype});
}

void FishingRod::OnEquip()
{
    unlocks::Equip(rodtype);
}

void FishingRod::EquipSkinEventCallback(const EquipRodEvent& event)
{
    ShowInUse(event.rodType == rodtype);
    UpdateGlowStatus();
}

void FishingRod::UpdateGlowStatus()
{
    // The starting rod counts as owned even when the profile does not list it, so its card shows
    // the owned face and no price.
    isUnlocked = Profile().GetRodUnlock(rodtype) || rodtype == FishingRodType::Rod_Normal;
    purchased->SetActive(isUnlocked);
}

void FishingRod::UpdateUIElements()
{
    const RawFishingRodInfo& row = RowOf(rodtype);
    ShowStat(*luck, "Luck", row.luck);
    ShowStat(*strength, "Power", float(row.FishingRodStrength));
    cupPoint->SetText(CupsText(row.Cup));
    ShowOffer(isUnlocked);
}

void FishingRod::OnEnable()
{
    EventManager::Instance().AddListener(this, &FishingRod::EquipSkinEventCallback);
}

bool FishingRod::IsEquipped() const
{
    return Profile().rodType == rodtype;
}

void FishingRod::Buy(BuyType currency)
{
    if (Profile().GetRodUnlock(rodtype))
        return Log::Info("Rod is already unlocked, no need to buy.");
    PlayClick();
    // Has to come before Pay, which subtracts without checking the balance.
    if (!CanAfford(currency))
        return ShowNotEnoughMoney();
    Raise(ItemPurchasedEvent{.Icon = IconOf(rodtype)});
    Controller().chainQuestManager->ReportAction(ChainQuestType::BuyRod);
    Pay(currency);
    // Called after the payment, so that the save made while unlocking holds both the lower balance
    // and the rod.
    Unlock();
    OnEquip();
    Raise(RodPurchasedEvent{.PurchasedRodType = rodtype});
    // The redraw swaps the price for the owned face. It leaves the highlight from the equip event
    // alone, because the rod now counts as unlocked.
    SetInfo();
}

void FishingRod::UnlockByAds()
{
    // There is no redraw here, since the base class calls SetInfo as soon as this returns.
    Unlock();
    Controller().chainQuestManager->ReportAction(ChainQuestType::BuyRod);
    Raise(RodPurchasedEvent{.PurchasedRodType = rodtype});
    UI().gameplayPanel->SetButtonFishingRod(rodtype);
    OnEquip();
}

void FishingRod::TrackAd() const
{
    TrackingManager::TrackEvent("buy_rod", "buy_type", data->BuyType, "rod_type", rodtype);
}

} // namespace Reelmoor::cards
