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
    if (std::exchange(isAdded, false) && TickManager::Instance())
        TickManager::Instance()->RemoveTickable(*this);
}

void TickableBehaviour::OnTickableUpdated(float /*dt*/)
{
    TickManager::Instance()->SkipUpdates(*this);
}

void TickableBehaviour::OnTickableFixedUpdated(float /*dt*/)
{
    TickManager::Instance()->SkipFixedUpdates(*this);
}

} // namespace Reelmoor
