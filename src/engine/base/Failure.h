#pragma once

#include <stdexcept>
#include <string>

namespace Reelmoor {

// What stops the game from starting. Its message is the one line the player reads.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Exceptions that left a callback. Each is logged and counted, and play goes on.
class Failures {
public:
    // Runs `callback` and reports whatever it throws. A StartupError passes through.
    template <class Function>
    static void Guard(Function&& callback)
    {
        try {
            callback();
        } catch (const StartupError&) {
            throw;
        } catch (const std::exception& error) {
            Report(error.what());
        }
    }

    static void Report(const std::string& what);
    static int Count();
    static const std::string& First();
    static void Reset();
};

} // namespace Reelmoor
