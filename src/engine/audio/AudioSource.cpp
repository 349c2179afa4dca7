/*
 * Passes a source's requests to the shared AudioOutput while keeping its own end time for the main
 * clip, so whether it plays is answered without asking the output.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/time/Time.h"

#include <limits>

namespace Reelmoor {

void AudioSource::Play()
{
    // Comes before the checks, so Play without a clip or on a disabled source still ends the old
    // main clip.
    Stop();
    if (!clip || !IsActiveAndEnabled())
        return;
    // A loop gets an end that the clock never reaches.
    playsUntil = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->Seconds();
    AudioOutput::Current().Play(this, AudioOutput::Role::Main, clip, loop, HeardVolume());
}

void AudioSource::Stop()
{
    playsUntil = 0;
    AudioOutput::Current().StopMain(this);
}

void AudioSource::PlayOneShot(const SharedClip& sound)
{
    if (!sound || !IsActiveAndEnabled())
        return;
    AudioOutput::Current().Play(this, AudioOutput::Role::OneShot, sound, false, HeardVolume());
    onOneShot(*sound);
}

bool AudioSource::IsPlaying() const
{
    return Time::RealNow() < playsUntil;
}

void AudioSource::SetVolume(float value)
{
    volume = Clamp01(value);
    AudioOutput::Current().SetVolume(this, HeardVolume());
}

void AudioSource::SetMuted(bool value)
{
    // Setting the same value again sends nothing to the output.
    if (std::exchange(muted, value) != value)
        AudioOutput::Current().SetVolume(this, HeardVolume());
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    playsUntil = 0;
    AudioOutput::Current().Stop(this);
}

} // namespace Reelmoor
