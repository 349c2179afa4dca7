#include "engine/device/Device.h"

#include <gmock/gmock.h>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#endif

namespace Reelmoor {
namespace {

#ifdef __linux__
// Code that a compiler wrote at run time lives in no file it could come back from, so it must keep its pages.
TEST(Device, ReturningMemoryKeepsCodeThatNoFileHolds)
{
    const long page = sysconf(_SC_PAGESIZE);
    const int memory = memfd_create("written", 0);
    ASSERT_GE(memory, 0);
    ASSERT_EQ(ftruncate(memory, page), 0);
    const std::pair<const char*, int> cases[] = {{"anonymous", -1}, {"a copy of a memory file", memory}};
    for (const auto& [what, file] : cases) {
        const int flags = MAP_PRIVATE | (file < 0 ? MAP_ANONYMOUS : 0);
        void* pages = mmap(nullptr, std::size_t(page), PROT_READ | PROT_WRITE, flags, file, 0);
        ASSERT_NE(pages, MAP_FAILED) << what;
        std::memset(pages, 0xC3, std::size_t(page));
        ASSERT_EQ(mprotect(pages, std::size_t(page), PROT_READ | PROT_EXEC), 0) << what;

        device::ReturnFreedMemory();

        const auto* bytes = static_cast<const unsigned char*>(pages);
        EXPECT_EQ(bytes[0], 0xC3) << what;
        EXPECT_EQ(bytes[page - 1], 0xC3) << what;
        munmap(pages, std::size_t(page));
    }
    close(memory);
}
#endif

} // namespace
} // namespace Reelmoor
