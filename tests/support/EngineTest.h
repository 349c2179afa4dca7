#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "playtest/TempFolder.h"
#include "support/Matchers.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Reelmoor {

// A fresh running game with an empty scene, a simulated clock that starts on 2026-03-09 at 10:00 and a store
// in memory. The test fails if any callback throws. It is referable, so `this` can own callbacks and tweens.
class EngineTest : public testing::Test, public Referable {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // Quits as a player would and starts another game with the same stored values.
    void Restart();

    // A component on a new object of its own.
    template <class T, class... Args>
    T& Spawn(Args&&... args)
    {
        return SceneObject::Create("Object").Add<T>(std::forward<Args>(args)...);
    }

    // How many log lines so far contain the text.
    int Logged(std::string_view text) const;
    // For a test of failure itself: checks the count and forgives them.
    void ExpectFailures(int count);

    std::optional<Runtime> runtime;
    std::vector<std::string> logLines;
};

} // namespace Reelmoor
