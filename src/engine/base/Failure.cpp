#include "engine/base/Failure.h"

#include "engine/base/Log.h"

namespace Reelmoor {
namespace {

int failureCount = 0;
std::string firstFailure, lastFailure;

} // namespace

void Failures::Report(const std::string& what)
{
    if (failureCount++ == 0)
        firstFailure = what;
    // A broken update fails sixty times a second; once is enough to read.
    if (what != lastFailure)
        Log::Alert("a callback failed: " + what);
    lastFailure = what;
}

int Failures::Count()
{
    return failureCount;
}

const std::string& Failures::First()
{
    return firstFailure;
}

void Failures::Reset()
{
    failureCount = 0;
    firstFailure.clear();
    lastFailure.clear();
}

} // namespace Reelmoor
