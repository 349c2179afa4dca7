#pragma once

#include "platform/local/LocalSettings.h"

#include <filesystem>

namespace Reelmoor {

// Installs a local implementation of every outside service in the running game.
// analytics.jsonl and attribution.jsonl go to `logFolder`, or nowhere if it is empty.
void InstallLocalServices(const LocalSettings& settings, const std::filesystem::path& logFolder);

} // namespace Reelmoor
