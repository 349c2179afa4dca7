/*
 * Shows one rod in the bag, and previews or equips it. SetInfo draws the card from the rod's table
 * row and the profile, and runs again when this rod is bought. OnPreview only raises an event;
 * OnEquip changes the rod in use.
 */
#include "shop/bag/FishingRodInv.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "gameplay/GameController.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/player/Player.h"
#include "gameplay/sound/SoundManager.h"
#include "shop/cards/CardText.h"
#include "shop/cards/Unlocks.h"
#include "shop/hotbar/ItemSelectInGame.h"

namespace Reelmoor {

void FishingRodInv::SetInfo()
{
    data = &RowOf(rodtype);
    isUnlocked = Profile().GetRodUnlock(rodtype);
    // The normal rod shows even when not unlocked; any other locked rod is hidden and the rest of
    // the set-up skipped.
    Object().SetActive(isUnlocked || rodtype == FishingRodType::Rod_Normal);
    if (!Object().IsActive())
        return;
    ShowItem(IconOf(rodtype), Tables().SpriteCollection.rodRarities.at(data->FishingRodRarity));
    UpdateUIElements();
    ShowInUse(Profile().rodType == rodtype);
}

void FishingRodInv::OnPreview()
{
    Raise(SelectRodEvent{.RodType = rodtype});
}

void FishingRodInv::OnEquip()
{
    PlayClick();
    // Going on with the rod already in use would cancel the fishing in progress for no change.
    if (Profile().rodType == rodtype)
        return;
    ThePlayer().playerFishing->ForceCancelFishingWhenChangeRod();
    // That brings the rod out, so the hotbar takes it too, and lets go of a carried fish or the boat.
    ItemSelectInGame::TakeRod();
    unlocks::Equip(rodtype);
}

void FishingRodInv::UpdateUIElements()
{
    ShowStat(*luck, "Luck", RowOf(rodtype).luck);
    ShowStat(*power, "Power", float(RowOf(rodtype).FishingRodStrength));
}

void FishingRodInv::OnRodPurchasedCallback(const RodPurchasedEvent& event)
{
    // Purchases of other rods arrive here too, and leave this card as it is.
    if (event.PurchasedRodType == rodtype)
        SetInfo();
}

void FishingRodInv::OnEnable()
{
    EventManager::Instance().AddListener(this, &FishingRodInv::EquipSkinEventCallback);
    EventManager::Instance().AddListener(this, &FishingRodInv::OnRodPurchasedCallback);
}

} // namespace Reelmoor
