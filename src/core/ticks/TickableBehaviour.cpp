/*
 * Registers a component with the TickManager on enable and takes it out on disable, with isAdded
 * keeping the two calls paired. The base ticks drop themselves from their pass when first called.
 */
#include "core/ticks/TickableBehaviour.h"

#include "core/ticks/TickManager.h"

namespace Reelmoor {

void TickableBehaviour::OnTickableEnabled()
{
    if (!isAdded)
        TickManager::Instance()->AddTickable(*this);
    isAdded = true;
}

void TickableBehaviour::OnTickableDisabled()
{
    // The flag is cleared even when the manager is already gone.
    if (std::exchange(isAdded, false) && TickManager::Instance())
        TickManager::Instance()->RemoveTickable(*this);
}

void TickableBehaviour::OnTickableUpdated(float /*dt*/)
{
    if (const auto manager = TickManager::Instance())
        manager->SkipUpdates(*this);
}

void TickableBehaviour::ResumeFrameTicks()
{
    if (const auto manager = TickManager::Instance(); manager && isAdded)
        manager->ResumeUpdates(*this);
}

void TickableBehaviour::OnTickableFixedUpdated(float /*dt*/)
{
    if (const auto manager = TickManager::Instance())
        manager->SkipFixedUpdates(*this);
}

} // namespace Reelmoor
