/*
 * Plays clips on a fixed set of channels through a mixer library that is loaded aside while the
 * game runs. Open only asks; Run later starts the loading, then opens the device once the library
 * is there. Play may claim a channel before that, and Run starts the sound when both device and
 * samples are ready. Stopping a sound only takes away its source, after which Run fades it out and
 * frees the channel.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/MixerLibrary.h"
#include "engine/base/Log.h"
#include "engine/device/Cores.h"
#include "engine/time/Time.h"

#include <SDL.h>

namespace Reelmoor {
namespace {

void ApplyVolume(const MixerLibrary& mixer, int channel, float volume)
{
    // Rounds to the nearest step of the mixer's scale, whose top is 128: 0.7 becomes 90.
    mixer.Volume(channel, int(Clamp01(volume) * MIX_MAX_VOLUME + 0.5f));
}

bool IsReady(const std::future<const MixerLibrary*>& opening)
{
    // A future that was never set or was already read is not valid and must not be waited on. The
    // wait of 0 only polls.
    return opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

AudioOutput::~AudioOutput()
{
    if (!isOpen)
        return;
    for (int i = 0; i < std::ssize(channels); ++i)
        Release(i);
    mixer->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Open()
{
    // Does nothing while a device is open or on its way; after a failed attempt it may ask again.
    toOpen = !isOpen && !opening.valid();
}

// On the main thread, since SDL's subsystems are not set up from two threads at once.
void AudioOutput::OpenDevice(const MixerLibrary* library)
{
    // At 32000 samples a second, 512 last 16 ms.
    constexpr int bufferSamples = 512, noFormatChanges = 0;
    if (!library) {
        Log::Warning("no sound mixer ({}); playing silent", MixerLibrary::Error());
        return;
    }
    // The device's thread starts here.
    const device::ThreadsStartedAside aside;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        isOpen = library->OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr,
                                          noFormatChanges) == 0;
        if (!isOpen)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (isOpen) {
        mixer = library;
        // One mixer channel for each of ours, so that the same index serves both.
        mixer->AllocateChannels(int(channels.size()));
    } else {
        Log::Warning("no sound device ({}); playing silent", SDL_GetError());
    }
}

void AudioOutput::Prepare(std::vector<SharedClip> clips)
{
    if (!isOpen && !IsOpening())
        return;
    // Held back until Run starts the loading.
    if (toOpen) {
        toPrepare.insert(toPrepare.end(), clips.begin(), clips.end());
        return;
    }
    preparers.emplace_back([clips = std::move(clips)](const std::stop_token& stop) {
        device::LeaveGameCore();
        // A stop takes effect between clips; one that is being rendered is finished first.
        for (const SharedClip& clip : clips)
            if (!stop.stop_requested())
                clip->Data();
    });
}

void AudioOutput::Play(Owner source, Role role, SharedClip clip, bool loop, float volume)
{
    // Takes the first free channel; when there is none, the sound is dropped.
    for (int i = 0; (isOpen || IsOpening()) && i < std::ssize(channels); ++i) {
        if (!IsFree(i))
            continue;
        Release(i);
        if (!clip->IsReady())
            Prepare({clip});
        // Volume and wanted volume start equal, so a new sound does not glide in.
        channels[std::size_t(i)] = {source, role, std::move(clip), loop, nullptr, volume, volume};
        return StartIfReady(i);
    }
}

void AudioOutput::Stop(Owner source)
{
    for (Channel& channel : channels)
        if (channel.source == source)
            channel.source = nullptr;
}

void AudioOutput::StopMain(Owner source)
{
    for (Channel& channel : channels)
        if (channel.source == source && channel.role == Role::Main)
            channel.source = nullptr;
}

void AudioOutput::SetVolume(Owner source, float volume)
{
    for (Channel& channel : channels)
        if (channel.source == source)
            channel.wantedVolume = volume;
}

void AudioOutput::Run(Phase phase)
{
    constexpr float glideSeconds = 0.1f;
    if (phase != Phase::Effects)
        return;
    // Not beside the first frame, which draws the first picture and would wait for the loader and the heap.
    if (toOpen && Time::FrameCount() > 1) {
        // Cleared first, or Prepare would put the clips back in the queue.
        toOpen = false;
        opening = device::RunAside(MixerLibrary::Load);
        Prepare(std::exchange(toPrepare, {}));
    } else if (IsReady(opening)) {
        // Reading the future makes it invalid, so the device is opened once for each loading.
        OpenDevice(opening.get());
    }
    if (!isOpen)
        return;
    for (int i = 0; i < std::ssize(channels); ++i) {
        Channel& channel = channels[std::size_t(i)];
        // A sound that has lost its source fades out.
        const float wanted = channel.source ? channel.wantedVolume : 0;
        StartIfReady(i);
        if (channel.clip && channel.volume != wanted) {
            // The whole range takes 0.1 s, so a frame of 0.02 s moves the volume by 0.2.
            channel.volume = MoveTowards(channel.volume, wanted, Time::RealDelta() / glideSeconds);
            ApplyVolume(*mixer, i, channel.volume);
        }
        if (!channel.source && channel.volume == 0)
            Release(i);
    }
}

void AudioOutput::OnAppEvent(AppEvent event)
{
    if (isOpen && event == AppEvent::Paused)
        mixer->Pause(-1);
    else if (isOpen && event == AppEvent::Resumed)
        mixer->Resume(-1);
}

bool AudioOutput::IsFree(int index) const
{
    const Channel& channel = channels[std::size_t(index)];
    // A clip without a chunk still waits for its samples or the device, so its channel is taken.
    return !channel.clip || (channel.chunk && !mixer->Playing(index));
}

void AudioOutput::StartIfReady(int index)
{
    Channel& channel = channels[std::size_t(index)];
    // A chunk means the sound has already been started, so calling this each frame does no harm.
    if (!isOpen || channel.chunk || !channel.clip || !channel.clip->IsReady())
        return;
    // The mixer only reads the samples, which the channel keeps alive.
    const AudioClip::Samples& samples = channel.clip->Data();
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
    channel.chunk = mixer->QuickLoad_RAW(bytes, Uint32(samples.size() * sizeof(std::int16_t)));
    // Before playing, so that the sound does not begin at the volume of the channel's last one.
    ApplyVolume(*mixer, index, channel.volume);
    mixer->PlayChannel(index, channel.chunk, channel.loop ? -1 : 0);
}

void AudioOutput::Release(int index)
{
    Channel& channel = channels[std::size_t(index)];
    if (channel.chunk) {
        // Halted before the chunk is freed, and the clip let go last, since the chunk points into
        // its samples.
        mixer->HaltChannel(index);
        mixer->FreeChunk(channel.chunk);
    }
    channel = {};
}

} // namespace Reelmoor
