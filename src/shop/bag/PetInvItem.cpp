/*
 * Fills a pet's bag card from the tables and the profile, and turns a tap into calling the pet out
 * or sending it away. Which pets are out is known to companions; isActive is only a copy, reread
 * on SetInfo and on both pet events. SetInfo has to run before a tap, since OnEquip decides by
 * isUnlocked and isActive.
 */
#include "shop/bag/PetInvItem.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "data/events/ShopEvents.h"
#include "gameplay/sound/SoundManager.h"
#include "services/tracking/TrackingManager.h"
#include "shop/cards/CardText.h"
#include "shop/cards/Companions.h"

namespace Reelmoor {

void PetInvItem::SetInfo()
{
    data = &RowOf(petType);
    isUnlocked = Profile().GetPetUnlock(petType);
    Object().SetActive(isUnlocked);
    // The card of a locked pet is hidden, so its texts, picture and isActive keep their last
    // values.
    if (!isUnlocked)
        return;
    SetImage(petType);
    UpdateUIElements();
    UpdateLockUI();
    UpdateSelectUI();
}

void PetInvItem::OnEquip()
{
    PlayClick();
    if (!isUnlocked)
        return Log::Warning("Pet {} not unlocked!", petType);
    if (isActive)
        DeselectPet();
    else
        EquipPet();
    Profile().Save();
    // EquipPet and DeselectPet have refreshed isActive through SetInfo by now, so this reports the
    // state after the tap.
    TrackingManager::TrackEvent("equip_pet_inventory", "pet_type", petType, "active", isActive ? "True" : "False");
}

void PetInvItem::EquipPet()
{
    companions::Call(petType);
    SetInfo();
    Raise(SelectPetEvent{.PetType = petType});
}

void PetInvItem::DeselectPet()
{
    companions::SendAway(petType);
    SetInfo();
    Raise(SelectPetEvent{.PetType = PetType::Default});
}

void PetInvItem::SetImage(PetType type)
{
    ShowItem(IconOf(type), Tables().SpriteCollection.outfitRarities.at(RowOf(type).SkinRarity));
}

void PetInvItem::UpdateUIElements()
{
    ShowStat(*luckTxt, "Luck", float(RowOf(petType).Luck));
    ShowStat(*strengthTxt, "Power", float(RowOf(petType).Power));
}

void PetInvItem::UpdateLockUI()
{
    if (locked)
        locked->SetActive(!isUnlocked);
}

void PetInvItem::UpdateSelectUI()
{
    isActive = companions::IsOut(petType);
    ShowInUse(isActive);
    UpdateGlow();
}

void PetInvItem::UpdateGlow()
{
    if (glow)
        glow->SetActive(isActive);
}

void PetInvItem::OnEnable()
{
    EventManager::Instance().AddListener(this, &PetInvItem::OnSelectPetEvent);
    EventManager::Instance().AddListener(this, &PetInvItem::OnActivePetsChanged);
}

} // namespace Reelmoor
