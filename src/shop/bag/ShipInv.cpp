/*
 * Shows a boat's bag card and treats a tap as a switch between that boat and the raft. The in-use
 * mark comes from the profile in SetInfo and from the equip event afterwards.
 */
#include "shop/bag/ShipInv.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "gameplay/sound/SoundManager.h"
#include "shop/cards/BoatItem.h"
#include "shop/cards/CardText.h"
#include "shop/hotbar/ItemSelectInGame.h"

namespace Reelmoor {

void ShipInv::SetInfo()
{
    data = &RowOf(boatType);
    isUnlocked = Profile().GetBoatUnlock(boatType);
    // The raft stays listed even if the profile has no unlock for it.
    Object().SetActive(isUnlocked || boatType == BoatType::Raft);
    if (!Object().IsActive())
        return;
    ShowItem(IconOf(boatType), Tables().SpriteCollection.boatRarities.at(data->BoatRarity));
    UpdateUIElements();
    ShowInUse(Profile().boatType == boatType);
}

void ShipInv::OnPreview()
{
    Raise(SelectBoatEvent{.BoatType = boatType});
}

void ShipInv::OnEquip()
{
    PlayClick();
    // Tapping the raft picks the raft, in use or not, so this test comes before the one for
    // isUnlocked.
    if (Profile().boatType == boatType || boatType == BoatType::Raft)
        ChooseBoat(BoatType::Raft);
    else if (isUnlocked)
        ChooseBoat(boatType);
    else
        ItemSelectInGame::UpdateSlots();
}

void ShipInv::UpdateUIElements()
{
    ShowStat(*speed, "Speed", float(RowOf(boatType).BoatSpeed));
}

void ShipInv::OnEnable()
{
    EventManager::Instance().AddListener(this, &ShipInv::EquipSkinEventCallback);
}

} // namespace Reelmoor
