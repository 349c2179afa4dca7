#pragma once

union SDL_Event;

namespace Reelmoor {

// For the window loop: hand it every event. It queues those that are input and ignores the rest.
void PushSdlEvent(const SDL_Event& event);
// Once a frame: raises the device's keyboard while text is being entered, and lowers it afterwards.
void SyncSdlTextInput();

} // namespace Reelmoor
