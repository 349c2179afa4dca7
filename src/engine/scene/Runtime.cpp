/*
 * Owns the systems of the running game and calls them phase by phase in each frame. Systems are
 * enlisted for their phases as they are installed, and events of the application go to all of
 * them. Each call is guarded on its own.
 */
#include "engine/scene/Runtime.h"

#include "engine/base/Failure.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"

namespace Reelmoor {

Runtime::Runtime(RuntimeSettings settings) : clock(settings.simulatedStart), generator(settings.seed)
{
    if (current)
        throw std::logic_error("another game is already running in this process");
    // Set before the scene is made, because installing a system looks up the current game.
    current = this;
    Log::SetEnabled(true);
    Log::SetMinimumLevel(LogLevel::Info);
    Get<Scene>();
}

Runtime::~Runtime()
{
    // The scene goes while every system is still there for its handlers to use.
    Get<Scene>().DestroyEverything();
    // These are plain pointers to the systems about to be freed.
    takers = {};
    while (!systems.empty()) {
        // Out of the list first: a destructor may still reach for another system.
        const auto last = std::move(systems.back());
        systems.pop_back();
    }
    // Last, since the destructors above may still ask for the current game.
    current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!current)
        throw std::logic_error("no game is running");
    return *current;
}

void Runtime::RunFrame(double realSeconds, bool draw)
{
    using enum Phase;
    clock.BeginFrame(realSeconds);
    for (const Phase phase : {Input, Services, Starts})
        Run(phase);
    // A long frame may take several fixed steps and a short one none, with physics after the
    // updates of each step.
    while (clock.TakeFixedStep()) {
        Run(FixedUpdates);
        Run(Physics);
    }
    for (const Phase phase :
         {Interpolation, Updates, Routines, Tweens, Agents, Animation, LateUpdates, Effects, Layout})
        Run(phase);
    if (draw)
        Run(Draw);
    for (const Phase phase : {EndOfFrame, Destruction, Commit})
        Run(phase);
}

void Runtime::Enlist(System& system)
{
    const PhaseSet phases = system.Phases();
    for (std::size_t phase = 0; phase < PhaseCount; ++phase)
        if (phases.Has(Phase(phase)))
            takers[phase].push_back(&system);
}

void Runtime::Run(Phase phase)
{
    // By index: a system may make another.
    const std::vector<System*>& taking = takers[std::size_t(phase)];
    // The size is read anew each time, so a system installed during this phase, and taking part in
    // it, still gets its turn.
    for (std::size_t i = 0; i < taking.size(); ++i)
        Failures::Guard([&] { taking[i]->Run(phase); });
}

void Runtime::SetFocus(bool focused)
{
    // Setting the same value again announces nothing.
    if (std::exchange(hasFocus, focused) != focused)
        Announce(focused ? AppEvent::FocusGained : AppEvent::FocusLost);
}

void Runtime::SetPaused(bool isPaused)
{
    if (std::exchange(paused, isPaused) != isPaused)
        Announce(isPaused ? AppEvent::Paused : AppEvent::Resumed);
}

void Runtime::Quit()
{
    if (!std::exchange(hasQuit, true))
        Announce(AppEvent::Quit);
}

void Runtime::Announce(AppEvent event)
{
    // A phone may end a game that has left the screen without telling it.
    const bool mayBeTheEnd = event != AppEvent::FocusGained && event != AppEvent::Resumed;
    for (std::size_t i = 0; i < systems.size(); ++i)
        Failures::Guard([&] { systems[i]->OnAppEvent(event); });
    // After the systems have been told, so that what they store in response is saved too.
    if (mayBeTheEnd)
        Prefs::CommitNow();
}

} // namespace Reelmoor
