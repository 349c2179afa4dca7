#pragma once

#include "engine/scene/Runtime.h"

namespace Reelmoor {

// Whether the outside services can be reached. They report it, so a computer with no network still plays.
class Reachability : public System {
public:
    static bool IsReachable() { return Runtime::Get<Reachability>().reachable; }
    static void Report(bool isReachable) { Runtime::Get<Reachability>().reachable = isReachable; }

private:
    bool reachable = true;
};

} // namespace Reelmoor
