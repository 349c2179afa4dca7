#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Reelmoor {

// As on a full disk, files can then be read but grow by nothing, neither the save nor what lies beside it.
// It holds for the whole process, so call it in a forked one.
inline void FillTheDisk(bool isFull)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{isFull ? 0 : RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace Reelmoor
