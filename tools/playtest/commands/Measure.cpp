#include "engine/render/Graphics.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/commands/Report.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace Reelmoor::playtest {
namespace {

template <class Work>
double MillisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    return std::round(samples[std::size_t(std::ceil(share * double(samples.size()))) - 1] * 1000) / 1000;
}

long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void Bench(Driver& driver, Line& line)
{
    Graphics& graphics = Graphics::Current();
    std::vector<double> work, whole;
    gl::Counters most;
    for (int left = line.Count(); left > 0; --left) {
        // Drawn apart from the frame, so that the two can be timed apart.
        work.push_back(MillisecondsOf([&] { driver.RunFrames(); }));
        whole.push_back(work.back() + MillisecondsOf([&] {
                            graphics.Run(Phase::Draw);
                            gl::Finish();
                        }));
        most.drawCalls = std::max(most.drawCalls, gl::FrameCounters().drawCalls);
        most.triangles = std::max(most.triangles, gl::FrameCounters().triangles);
    }
    Print(driver, {{"frame_ms", Percentile(whole, 0.5)},
                   {"work_ms", Percentile(work, 0.5)},
                   {"work_ms_p99", Percentile(work, 0.99)},
                   {"work_ms_max", Percentile(work, 1)},
                   {"draw_calls", most.drawCalls},
                   {"triangles", most.triangles},
                   {"peak_mb", PeakMegabytes()}});
}

} // namespace

CommandTable MeasureCommands()
{
    return {
        {"shot", [](Driver&, Line& line) { Graphics::Current().Capture().SavePng(line.Text()); }},
        {"bench", Bench},
    };
}

} // namespace Reelmoor::playtest
