#pragma once

#include <SDL_mixer.h>

#include <string>

namespace Reelmoor {

// The mixer, read in once the game runs rather than linked. Linked, it and the codecs that it brings (none of
// which the game uses) are loaded and bound before the program begins, and the loader then searches all of them for
// every symbol of the graphics driver that it reads in later.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;

    // Null when the library, or any function of it, cannot be found; then Error says why. Any thread may call it.
    static const MixerLibrary* Load();
    static const std::string& Error();
};

} // namespace Reelmoor
