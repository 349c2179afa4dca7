#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

#include <array>
#include <optional>

namespace Reelmoor {
namespace {

// The name the library goes by on a desktop, then on Android, where the package holds it.
constexpr std::array LibraryNames{"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};

// SDL keeps its errors per thread, so the reason is kept for the thread that asks.
std::string error;

std::optional<MixerLibrary> Read()
{
    void* library = nullptr;
    for (const char* name : LibraryNames)
        if (!library)
            library = SDL_LoadObject(name);
    MixerLibrary mixer;
    bool found = library != nullptr;
    const auto find = [&]<class Function>(Function& function, const char* name) {
        if (found)
            function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
        found = found && function != nullptr;
    };
    find(mixer.OpenAudioDevice, "Mix_OpenAudioDevice");
    find(mixer.CloseAudio, "Mix_CloseAudio");
    find(mixer.AllocateChannels, "Mix_AllocateChannels");
    find(mixer.Volume, "Mix_Volume");
    find(mixer.QuickLoad_RAW, "Mix_QuickLoad_RAW");
    find(mixer.PlayChannel, "Mix_PlayChannel");
    find(mixer.HaltChannel, "Mix_HaltChannel");
    find(mixer.FreeChunk, "Mix_FreeChunk");
    find(mixer.Playing, "Mix_Playing");
    find(mixer.Pause, "Mix_Pause");
    find(mixer.Resume, "Mix_Resume");
    if (!found) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Never unloaded: the sound thread may still be inside it while the program ends.
    return mixer;
}

} // namespace

const MixerLibrary* MixerLibrary::Load()
{
    static const std::optional<MixerLibrary> mixer = Read();
    return mixer ? &*mixer : nullptr;
}

const std::string& MixerLibrary::Error()
{
    Load();
    return error;
}

} // namespace Reelmoor
