#pragma once

#include "engine/base/Generator.h"
#include "engine/base/Ref.h"
#include "engine/time/Clock.h"

#include <array>
#include <initializer_list>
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

inline constexpr std::size_t PhaseCount = std::size_t(Phase::Commit) + 1;

// The phases that a system takes part in.
class PhaseSet {
public:
    constexpr PhaseSet(std::initializer_list<Phase> phases = {})
    {
        for (const Phase phase : phases)
            bits |= Bit(phase);
    }
    constexpr bool Has(Phase phase) const { return (bits & Bit(phase)) != 0; }

private:
    static constexpr std::uint32_t Bit(Phase phase) { return std::uint32_t(1) << unsigned(phase); }
    std::uint32_t bits = 0;
};

// What happens to the application as a whole.
enum class AppEvent { FocusLost, FocusGained, Paused, Resumed, Quit };

// One of a kind within a running game and outside its scenes: the physics world, the tweens, the event bus.
class System : public Referable {
public:
    // Called in the phases that Phases names, which is asked once, as the system is installed: a frame
    // then calls only the systems that have work in each phase.
    virtual void Run(Phase) {}
    virtual PhaseSet Phases() const { return {}; }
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
    template <std::derived_from<System> T, std::derived_from<T> Made = T>
    static T& Install(std::unique_ptr<Made> system)
    {
        // Otherwise its Run would never be called.
        static_assert(std::is_same_v<decltype(&Made::Run), void (System::*)(Phase)> ||
                          !std::is_same_v<decltype(&Made::Phases), PhaseSet (System::*)() const>,
                      "a system with a Run of its own names its phases");
        instance<T> = system.get();
        Current().systems.push_back(std::move(system));
        Current().Enlist(*instance<T>);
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
    void Enlist(System& system);
    void Run(Phase phase);
    void Announce(AppEvent event);

    static inline Runtime* current = nullptr;
    template <class T>
    static inline Ref<T> instance;

    Clock clock;
    Generator generator;
    std::vector<std::unique_ptr<System>> systems;
    // For each phase, the systems that take part in it, oldest first.
    std::array<std::vector<System*>, PhaseCount> takers;
    bool hasFocus = true, paused = false, hasQuit = false;
};

} // namespace Reelmoor
