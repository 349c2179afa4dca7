#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Runtime.h"

#include <array>
#include <future>
#include <thread>

struct Mix_Chunk;

namespace Reelmoor {

struct MixerLibrary;

// The sound device. Until it is opened, and when it cannot be, the game plays silent and goes just the same.
class AudioOutput : public System {
public:
    ~AudioOutput() override;

    static AudioOutput& Current() { return Runtime::Get<AudioOutput>(); }

    // The mixer is read in, and the clips prepared so far are rendered, on threads of their own once the game has shown
    // its first picture, and the device opens a frame or so after: so the game starts sooner. Sounds asked for until
    // then wait, as for their samples.
    void Open();
    bool IsOpening() const { return toOpen || opening.valid(); }
    bool IsOpen() const { return isOpen; }
    // Renders the clips in the background, so that none is late when it is first played.
    void Prepare(std::vector<SharedClip> clips);

    // A source has one main clip and any number of one-shots. With every channel busy a new sound is dropped.
    // A clip that is not rendered yet starts when it is.
    enum class Role { Main, OneShot };
    void Play(Owner source, Role role, SharedClip clip, bool loop, float volume);
    void Stop(Owner source);
    void StopMain(Owner source);
    // Glides there within a few frames, since a sudden change would click.
    void SetVolume(Owner source, float volume);

    void Run(Phase phase) override;
    PhaseSet Phases() const override { return {Phase::Effects}; }
    void OnAppEvent(AppEvent event) override;

private:
    struct Channel {
        Owner source;
        Role role = Role::Main;
        SharedClip clip;
        bool loop = false;
        Mix_Chunk* chunk = nullptr; // null until the clip starts
        float volume = 0, wantedVolume = 0;
    };

    void OpenDevice(const MixerLibrary* library);
    bool IsFree(int index) const;
    void StartIfReady(int index);
    void Release(int index);

    bool toOpen = false;               // from the second frame on
    std::vector<SharedClip> toPrepare; // until then
    std::future<const MixerLibrary*> opening;
    const MixerLibrary* mixer = nullptr; // while the device is open
    bool isOpen = false;
    std::array<Channel, 24> channels;
    std::vector<std::jthread> preparers;
};

} // namespace Reelmoor
