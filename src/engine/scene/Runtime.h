#pragma once

#include "engine/base/Generator.h"
#include "engine/base/Ref.h"
#include "engine/time/Clock.h"

#include <memory>
#include <vector>

namespace Reelmoor {

// The steps of a frame, in order.
enum class Phase {
    Input,
    Services,
    Starts,
    FixedUpdates, // these two run once for every fixed step that is due: not at all in some frames
    Physics,
    Interpolation,
    Updates,
    Routines,
    Tweens,
    Agents,
    Animation,
    LateUpdates,
    Effects,
    Layout,
    Draw, // only in frames that are drawn
    EndOfFrame,
    Destruction,
    Commit,
};

// What happens to the application as a whole.
enum class AppEvent { FocusLost, FocusGained, Paused, Resumed, Quit };

// One of a kind within a running game and outside its scenes: the physics world, the tweens, the event bus.
class System : public Referable {
public:
    // Called for every phase; a system picks its own.
    virtual void Run(Phase) {}
    virtual void OnAppEvent(AppEvent) {}
};

struct RuntimeSettings {
    std::uint64_t seed = 1;
    std::optional<UtcTime> simulatedStart; // see Clock
};

// A running game: its clock, its generator, its systems and the frame loop's body. There is one at a time,
// and nothing of a game outlasts it, so a test restarts the game by making another.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Destroys the scene, then the systems, newest first.
    ~Runtime();

    static Runtime& Current();
    static bool Exists() { return current != nullptr; }

    // The system of that class, made at its first use.
    template <std::derived_from<System> T>
    static T& Get()
    {
        T* system = Find<T>();
        return system ? *system : Install<T>(std::make_unique<T>());
    }

    template <std::derived_from<System> T>
    static T* Find()
    {
        return instance<T>;
    }

    // For a system that takes arguments or implements an interface: Install<IAdsService>(std::move(local)).
    template <std::derived_from<System> T>
    static T& Install(std::unique_ptr<T> system)
    {
        instance<T> = system.get();
        Current().systems.push_back(std::move(system));
        return *instance<T>;
    }

    void RunFrame(double realSeconds, bool draw = false);

    // Losing focus, pausing and quitting pay pending grants, tell every component and commit the save.
    void SetFocus(bool focused);
    void SetPaused(bool isPaused);
    void Quit();
    bool HasFocus() const { return hasFocus; }
    bool IsPaused() const { return paused; }
    bool HasQuit() const { return hasQuit; }

    Clock& GameClock() { return clock; }
    Generator& Chance() { return generator; }

    // Asked of whatever drives the frames.
    int targetFrameRate = 60;
    bool verticalSync = false;

private:
    void Run(Phase phase);
    void Announce(AppEvent event);

    static inline Runtime* current = nullptr;
    template <class T>
    static inline Ref<T> instance;

    Clock clock;
    Generator generator;
    std::vector<std::unique_ptr<System>> systems;
    bool hasFocus = true, paused = false, hasQuit = false;
};

} // namespace Reelmoor
