#pragma once

#include "shop/cards/shopItem.h"

namespace Reelmoor {

struct ActivePetsChangedEvent;
struct RawPetData;
struct SelectPetEvent;

// A pet in the bag, shown once it is owned. A tap calls it or sends it away.
class PetInvItem final : public shopItem {
public:
    void SetInfo() override;
    void OnEquip() override;
    void EquipPet();
    void DeselectPet();

    void OnSelectPetEvent(const SelectPetEvent&) { UpdateSelectUI(); }
    void OnActivePetsChanged(const ActivePetsChangedEvent&) { UpdateSelectUI(); }
    void SetImage(PetType type);
    void UpdateUIElements();
    void UpdateLockUI();
    void UpdateSelectUI();
    void UpdateGlow();

    PetType petType{};
    const RawPetData* data = nullptr;
    bool isUnlocked = false;
    bool isActive = false; // out with the player
    Ref<Label> luckTxt, strengthTxt;

private:
    void OnEnable() override;
};

} // namespace Reelmoor
