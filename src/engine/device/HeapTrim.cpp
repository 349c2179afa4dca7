/*
 * Trims the heap at the end of a frame, counting the interval from the last trim on the real
 * clock.
 */
#include "engine/device/HeapTrim.h"

#include "engine/device/Device.h"
#include "engine/time/Time.h"

namespace Reelmoor {

void HeapTrim::Run(Phase phase)
{
    if (phase != Phase::EndOfFrame || Time::RealNow() < nextAt)
        return;
    nextAt = Time::RealNow() + IntervalSeconds;
    device::ReturnFreedHeap();
}

} // namespace Reelmoor
