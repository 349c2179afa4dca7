/*
 * Collects events as they are pushed and, in the input phase, turns them into this frame's list
 * and the state of fingers, keys and stick. An open text entry sees each event first. Track then
 * updates the state and decides whether the event is listed.
 */
#include "engine/input/Input.h"

#include "engine/input/TextEntry.h"

#include <algorithm>

namespace Reelmoor {

void Input::Push(InputEvent event)
{
    queued.push_back(std::move(event));
}

std::optional<Vec2> Input::FingerPosition(int id) const
{
    const auto finger = fingers.find(id);
    return finger == fingers.end() ? std::nullopt : std::optional(finger->second);
}

// Searches the events, not the held keys, so a key pressed and released within one frame still
// counts.
bool Input::WasPressed(Key key) const
{
    return std::ranges::any_of(events, [key](const InputEvent& event) {
        const auto* stroke = std::get_if<KeyEvent>(&event);
        return stroke && stroke->down && stroke->key == key;
    });
}

// Opposite keys cancel out. W with D gives (1, 1), scaled to about (0.71, 0.71), while a tilt of
// length 0.5 is left as it is.
Vec2 Input::Stick() const
{
    const auto either = [this](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.f : 0.f; };
    const Vec2 sum = tilt + Vec2(either(Key::D, Key::Right) - either(Key::A, Key::Left),
                                 either(Key::W, Key::Up) - either(Key::S, Key::Down));
    return sum / std::max(1.f, glm::length(sum));
}

void Input::Run(Phase phase)
{
    if (phase != Phase::Input)
        return;
    events.clear();
    // The queue is emptied first, so whatever is pushed during the loop waits for the next frame.
    for (InputEvent& event : std::exchange(queued, {})) {
        // Looked up for each event, as handling one may change it. Releases still go on to Track,
        // or a key held since before the entry opened would stay held.
        if (const auto entry = TextEntry::Current()) {
            entry->Handle(event);
            // The letters of a name are no orders to walk, jump or cast.
            if (const auto* stroke = std::get_if<KeyEvent>(&event); stroke && stroke->down)
                continue;
        }
        if (Track(event))
            events.push_back(std::move(event));
    }
}

void Input::OnAppEvent(AppEvent event)
{
    if (event != AppEvent::FocusLost && event != AppEvent::Paused)
        return;
    // Whatever is down now will be released where the game cannot see it.
    queued.clear();
    // Queued after the clearing, so the game meets the cancels in its next frame, and Track drops
    // the fingers then. Keys are let go at once, with no event.
    for (const auto& [id, position] : fingers)
        Push(FingerEvent{FingerEvent::Kind::Cancel, id, position});
    held.clear();
    tilt = {};
}

bool Input::Track(const InputEvent& event)
{
    if (const auto* finger = std::get_if<FingerEvent>(&event)) {
        using enum FingerEvent::Kind;
        if (finger->kind == Up || finger->kind == Cancel)
            return fingers.erase(finger->id) != 0;
        if (finger->kind == Move && !fingers.contains(finger->id))
            return false;
        fingers[finger->id] = finger->position;
    } else if (const auto* stroke = std::get_if<KeyEvent>(&event)) {
        // False for a key already down, which drops the keyboard's repeats, and for the release of
        // one that was not held.
        return stroke->down ? held.insert(stroke->key).second : held.erase(stroke->key) != 0;
    } else if (const auto* stick = std::get_if<StickEvent>(&event)) {
        tilt = stick->tilt;
    }
    return true;
}

} // namespace Reelmoor
