#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

// Plays one clip, and one-shots over it. A muted source plays on unheard; a disabled one stops.
class AudioSource : public Component {
public:
    SharedClip clip;
    bool loop = false;         // read by Play
    bool playOnEnable = false; // for ambience that only ever gets muted
    Signal<const AudioClip&> onOneShot;

    void Play();
    void Stop();
    void PlayOneShot(const SharedClip& sound);
    // Of the main clip. It goes by the game's real time, so it is the same with or without a sound device.
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float HeardVolume() const { return muted ? 0 : volume; }

    float volume = 1;
    bool muted = false;
    double playsUntil = 0;
};

} // namespace Reelmoor
