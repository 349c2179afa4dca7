#pragma once

#include <filesystem>

namespace Reelmoor {

inline constexpr int LoadingSceneIndex = 0, GameSceneIndex = 1;

struct GameOptions {
    std::filesystem::path saveFolder;   // empty keeps the save in memory
    std::filesystem::path servicesFile; // changes to assets/services.json, if any
};

// Starts the game in the current Runtime: opens the save, installs the services and loads the loading scene,
// which goes on to the game scene by itself. Throws a StartupError when the game cannot start.
void StartGame(const GameOptions& options);

} // namespace Reelmoor
