#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace Reelmoor {

class Runtime;

struct WindowSettings {
    std::string title;
    std::string icon; // an SVG asset
    glm::ivec2 size{1280, 720};
};

// "1280x720"; nothing for other text or a size that no screen has.
std::optional<glm::ivec2> ParseScreenSize(std::string_view text);

// The game in a window, in real time.
class Application {
public:
    // Opens the window. Throws a StartupError that says what to install when there is no display or no GL.
    Application(Runtime& runtime, const WindowSettings& settings);

    // Runs frames at the runtime's target rate until the game quits. Minimised, it only waits.
    void Run();

private:
    void PumpEvents();
    void Present();

    Runtime& runtime;
    bool verticalSync = false;
};

} // namespace Reelmoor
