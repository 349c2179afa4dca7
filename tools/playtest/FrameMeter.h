#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <vector>

namespace Reelmoor::playtest {

// Times frames, the game's work apart from the drawing.
class FrameMeter {
public:
    // `draw` is empty for a frame that is not drawn.
    void Time(const std::function<void()>& work, const std::function<void()>& draw);
    // Of all the frames timed, and the memory in use now.
    nlohmann::json Figures() const;

private:
    // Milliseconds. Processor time is summed over all threads, and hardly grows on a busy machine.
    struct Frame {
        double work = 0, whole = 0, workCpu = 0, wholeCpu = 0;
    };

    double Percentile(double Frame::* figure, double share) const;

    std::vector<Frame> frames;
    int mostDrawCalls = 0, mostTriangles = 0;
};

} // namespace Reelmoor::playtest
