#pragma once

#include "engine/scene/Runtime.h"

namespace Reelmoor {

// Every half minute hands the system back the heap's free pages. The allocator itself gives back only the top of the
// heap, and only once a lot is free there, so what a closed panel or a night of bots freed below would stay resident
// for good. It takes under a millisecond.
class HeapTrim : public System {
public:
    static constexpr double IntervalSeconds = 30;

    void Run(Phase phase) override;
    PhaseSet Phases() const override { return {Phase::EndOfFrame}; }

private:
    double nextAt = IntervalSeconds;
};

} // namespace Reelmoor
