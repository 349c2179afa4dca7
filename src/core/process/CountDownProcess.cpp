/*
 * Turns update time into whole-second ticks and takes off the seconds spent paused. OnBegin has to
 * run before the first tick, since it copies the start number into the running count. Terminate
 * only marks the state here; the process manager acts on that mark.
 */
#include "core/process/CountDownProcess.h"

#include "core/utils/TimeUtils.h"
#include "engine/device/Device.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <limits>

namespace Reelmoor {

void CountDownProcess::SetInfo(int start, int end)
{
    startNumber = start;
    endNumber = end;
}

void CountDownProcess::Update(float dt)
{
    timer += dt;
    if (timer < 1)
        return;
    // Taking 1 from the lowest int would overflow.
    if (current > std::numeric_limits<int>::min())
        --current;
    TimedUpdate();
    if (current > endNumber)
        timer = 0;
    else
        Terminate();
}

void CountDownProcess::Pause(bool isPause)
{
    const std::int64_t now = TimeUtils::ConvertToTimeInSecondLong(Time::LocalNow());
    if (isPause) {
        startPauseTime = now;
    } else if (startPauseTime > 0) {
        // A clock that was set back adds no time.
        const std::int64_t pausedDuration = std::max<std::int64_t>(now - startPauseTime, 0);
        // With an end of 0, a count of 10 resumes at 6 after 4 seconds and at 0 after 30. The
        // 64-bit maximum is taken before the cast, so a long pause cannot overflow int.
        current = int(std::max<std::int64_t>(current - pausedDuration, endNumber));
        if (current == endNumber)
            Terminate();
    }
}

void CountDownProcess::OnBegin()
{
    timer = 0;
    startPauseTime = 0;
    current = startNumber;
    TimeUpdateCallback(current);
}

void CountDownProcessPause::Update(float dt)
{
    if (!isPause || device::CurrentPlatform() != device::Platform::Ios)
        CountDownProcess::Update(dt);
}

} // namespace Reelmoor
