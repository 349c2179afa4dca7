/*
 * Gives each test a fresh runtime with a fixed start time and captured log, and fails the test if
 * failures remain unaccounted for at its end. The sink refers to the fixture, so it is removed in
 * the destructor, but only after the runtime is gone, to catch the lines of the teardown too.
 */
#include "support/EngineTest.h"

#include "engine/base/Failure.h"
#include "engine/storage/Prefs.h"

#include <cmath>

namespace Reelmoor {

using namespace std::chrono;

EngineTest::EngineTest()
{
    Failures::Reset();
    Log::SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    runtime.emplace(RuntimeSettings{.simulatedStart = sys_days(2026y / March / 9) + 10h});
}

EngineTest::~EngineTest()
{
    // The derived fixture is already gone, so nothing it owns may run while the scene is torn down.
    ExpireRefs();
    runtime.reset();
    Log::SetSink(nullptr);
    EXPECT_EQ(Failures::Count(), 0) << Failures::First();
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        runtime->RunFrame(FrameSeconds);
}

// Rounds to whole frames: less than half a frame runs none.
void EngineTest::RunSeconds(double seconds)
{
    RunFrames(int(std::lround(seconds / FrameSeconds)));
}

// The stored values and the time are copied out before the new runtime replaces the old one. Log
// lines are kept.
void EngineTest::Restart()
{
    runtime->Quit();
    const PrefValues stored = Prefs::All();
    const UtcTime now = runtime->GameClock().UtcNow();
    runtime.emplace(RuntimeSettings{.simulatedStart = now});
    for (const auto& [key, value] : stored)
        Prefs::Set(key, value);
}

int EngineTest::Logged(std::string_view text) const
{
    return int(std::ranges::count_if(logLines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

// Resets the count, or the destructor would report the expected failures again.
void EngineTest::ExpectFailures(int count)
{
    EXPECT_EQ(Failures::Count(), count);
    Failures::Reset();
}

} // namespace Reelmoor
