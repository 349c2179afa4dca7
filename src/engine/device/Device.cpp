#include "engine/device/Device.h"

#include "engine/base/Failure.h"
#include "engine/device/Cores.h"
#include "engine/render/gl/GlContext.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <cstdio>
#include <sys/mman.h>
#endif

namespace Reelmoor::device {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

// Unmaps the pages of program code read from files; the next use faults them back in quickly.
void ForgetCodePages()
{
#ifdef __linux__
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> maps(std::fopen("/proc/self/maps", "r"), std::fclose);
    if (!maps)
        return;
    // Code is never written, so the file holds what the pages did; one that is gone or is not a file keeps its pages.
    std::array<char, 4096> line{};
    while (std::fgets(line.data(), int(line.size()), maps.get())) {
        const std::string_view text = line.data(), path = text.substr(std::min(text.find('/'), text.size()));
        unsigned long start = 0, end = 0;
        std::array<char, 5> access{};
        const bool isFileCode = std::sscanf(line.data(), "%lx-%lx %4s", &start, &end, access.data()) == 3 &&
                                std::string_view(access.data()) == "r-xp" && !path.empty() &&
                                !path.starts_with("/memfd:") && path.find("(deleted)") == path.npos;
        if (isFileCode)
            madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
#endif
}

// Opened once. A desktop's haptic devices are game controllers, which the game does not use.
SDL_Haptic* Motor()
{
    static SDL_Haptic* const motor = [] {
        const bool mayHaveOne = CurrentPlatform() == Platform::Android && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
        SDL_Haptic* opened = mayHaveOne ? SDL_HapticOpen(0) : nullptr;
        return opened && SDL_HapticRumbleInit(opened) == 0 ? opened : nullptr;
    }();
    return motor;
}

} // namespace

Platform CurrentPlatform()
{
    return std::string_view(SDL_GetPlatform()) == "Android" ? Platform::Android : Platform::Desktop;
}

std::filesystem::path SaveFolder()
{
    const SdlMemory<char> path(SDL_GetPrefPath(nullptr, "Reelmoor"), SDL_free);
    if (!path)
        throw StartupError(
            fmt::format("There is no folder for the save ({}). Name one with --save-dir.", SDL_GetError()));
    return path.get();
}

std::string RegionCode()
{
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale)
        if (locale->country)
            return locale->country;
    return {};
}

bool OpenUrl(const std::string& url)
{
    // A browser started here would inherit the game thread's one core.
    const ThreadsStartedAside aside;
    return gl::Window() && SDL_OpenURL(url.c_str()) == 0;
}

void Vibrate(int milliseconds)
{
    if (Motor() && milliseconds > 0)
        SDL_HapticRumblePlay(Motor(), 1, Uint32(milliseconds));
}

void CancelVibration()
{
    if (Motor())
        SDL_HapticRumbleStop(Motor());
}

void EconomiseOnMemory()
{
#ifdef __GLIBC__
    // An icon's buffers are just under the first, and one stays spare for the next icon; what is freed beyond that
    // at the top of the heap goes straight back to the system.
    constexpr int ownMappingFrom = 1'500'000, mostSpare = 2'000'000;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    mallopt(M_TRIM_THRESHOLD, mostSpare);
#endif
}

void ReturnFreedMemory()
{
    ReturnFreedHeap();
    ForgetCodePages();
}

void ReturnFreedMemoryAside()
{
    ReturnFreedHeap();
    std::thread([] {
        LeaveGameCore();
        ForgetCodePages();
    }).detach();
}

void ReturnFreedHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace Reelmoor::device
