#pragma once

#include <filesystem>
#include <string>

namespace Reelmoor {

// The machine the game runs on.
namespace device {

enum class Platform { Desktop, Android, Ios };

Platform CurrentPlatform();
// The per-user folder for the save, made if need be. Throws a StartupError when there is none.
std::filesystem::path SaveFolder();
// The user's country as two capitals, "VN"; empty when the system does not say.
std::string RegionCode();
// In the user's browser. False when it could not be opened, as always without a window.
bool OpenUrl(const std::string& url);
// These do nothing on a machine with no motor.
void Vibrate(int milliseconds);
void CancelVibration();
// For the top of main. Left alone, the allocator keeps a heap for each thread, and in each the room that the largest
// scratch buffer took.
void EconomiseOnMemory();
// Gives the system back the memory that has been freed, which the allocator would keep, and the pages of program code
// it has read, which come back from the system's file cache when next run: most are the graphics driver's shader
// compiler, busy only while shaders are made. It takes a few milliseconds.
void ReturnFreedMemory();
// The same, for a frame that must not wait: the code pages are handed back from another core, since reading the map of
// a process that has loaded a graphics driver takes that long.
void ReturnFreedMemoryAside();
// Only the first half of that, the freed memory, which is quicker.
void ReturnFreedHeap();

} // namespace device

} // namespace Reelmoor
