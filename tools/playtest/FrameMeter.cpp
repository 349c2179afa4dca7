/*
 * Records wall and processor time for each frame and sums them up as JSON figures. Time is called
 * once a frame and stores the readings after the work and after the drawing; Figures then takes
 * medians, high percentiles and peaks over all stored frames and adds the memory in use at that
 * moment.
 */
#include "playtest/FrameMeter.h"

#include "engine/render/gl/Gl.h"

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

namespace Reelmoor::playtest {
namespace {

double Milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Rounded(double value)
{
    return std::round(value * 1000) / 1000;
}

long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this value in kilobytes; the division drops the fraction of a megabyte.
    return usage.ru_maxrss / 1024;
}

double ResidentMegabytes()
{
    double mappedPages = 0, residentPages = 0;
    // The first two fields are the total and the resident pages. If the file cannot be read, both
    // stay 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return Rounded(residentPages * getpagesize() / (1024 * 1024));
}

double AllocatedMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    // Blocks in use inside the heap, plus those the allocator mapped on their own.
    return Rounded(double(heap.uordblks + heap.hblkhd) / (1024 * 1024));
}

} // namespace

void FrameMeter::Time(const std::function<void()>& work, const std::function<void()>& draw)
{
    // The processor clock is read outside the wall clock's: reading it is a call into the system, which sums every
    // thread, and the game's work would otherwise be charged for it.
    const double cpuStart = Milliseconds(CLOCK_PROCESS_CPUTIME_ID), start = Milliseconds(CLOCK_MONOTONIC);
    Frame frame;
    work();
    frame.work = Milliseconds(CLOCK_MONOTONIC) - start;
    frame.workCpu = Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    if (draw) {
        draw();
        // The two peaks are kept separately and may come from different frames.
        mostDrawCalls = std::max(mostDrawCalls, gl::FrameCounters().drawCalls);
        mostTriangles = std::max(mostTriangles, gl::FrameCounters().triangles);
    }
    // Without drawing, the whole is the work and hardly more.
    frame.whole = Milliseconds(CLOCK_MONOTONIC) - start;
    frame.wholeCpu = Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    frames.push_back(frame);
}

nlohmann::json FrameMeter::Figures() const
{
    return {{"frame_ms", Percentile(&Frame::whole, 0.5)},
            {"frame_ms_max", Percentile(&Frame::whole, 1)},
            {"frame_cpu_ms", Percentile(&Frame::wholeCpu, 0.5)},
            {"frame_cpu_ms_max", Percentile(&Frame::wholeCpu, 1)},
            {"work_ms", Percentile(&Frame::work, 0.5)},
            {"work_ms_p99", Percentile(&Frame::work, 0.99)},
            {"work_ms_max", Percentile(&Frame::work, 1)},
            {"work_cpu_ms", Percentile(&Frame::workCpu, 0.5)},
            {"work_cpu_ms_p99", Percentile(&Frame::workCpu, 0.99)},
            {"work_cpu_ms_max", Percentile(&Frame::workCpu, 1)},
            {"draw_calls", mostDrawCalls},
            {"triangles", mostTriangles},
            {"peak_mb", PeakMegabytes()},
            {"resident_mb", ResidentMegabytes()},
            {"allocated_mb", AllocatedMegabytes()},
            {"cpu_s", Rounded(Milliseconds(CLOCK_PROCESS_CPUTIME_ID) / 1e3)}};
}

double FrameMeter::Percentile(double Frame::* figure, double share) const
{
    if (frames.empty())
        return 0;
    std::vector<Frame> sorted = frames;
    std::ranges::sort(sorted, {}, figure);
    // Takes the nearest rank: 150 frames at 0.99 give 148.5, rounded up to 149, so index 148. A
    // share of 1 gives the largest. The share must be above 0, or the index would fall before the
    // first frame.
    return Rounded(sorted[std::size_t(std::ceil(share * double(sorted.size()))) - 1].*figure);
}

} // namespace Reelmoor::playtest
