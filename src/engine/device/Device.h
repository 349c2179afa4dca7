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

} // namespace device

} // namespace Reelmoor
