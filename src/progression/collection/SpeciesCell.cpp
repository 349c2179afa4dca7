/*
 * Keeps one species' picture and lock in step with the player's profile. The field fishtype must
 * be set before SetInfo, which finds the row, the picture and the lock by it.
 */
#include "progression/collection/SpeciesCell.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "engine/ui/Image.h"
#include "progression/collection/FishLooks.h"

namespace Reelmoor {

void SpeciesCell::SetInfo()
{
    data = RowOf(fishtype);
    ShowFishPicture(*itemImage, fishtype);
    UpdateLockStatus();
}

void SpeciesCell::UpdateLockStatus()
{
    isUnlocked = Profile().GetFishUnlock(fishtype);
    Lock->SetActive(!isUnlocked);
}

void SpeciesCell::OnEnable()
{
    EventManager::Instance().AddListener(this, &SpeciesCell::CatchFishEventCallback);
    // Catches made while the cell was disabled went unheard, so the lock is read again.
    UpdateLockStatus();
}

void SpeciesCell::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void SpeciesCell::CatchFishEventCallback(const CatchFishEvent& event)
{
    // The event only says which species it was; the profile must already hold the catch.
    if (event.fishType == fishtype)
        UpdateLockStatus();
}

} // namespace Reelmoor
