#include "engine/audio/AudioOutput.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Reelmoor {
namespace {

void ApplyVolume(int channel, float volume)
{
    Mix_Volume(channel, int(Clamp01(volume) * MIX_MAX_VOLUME + 0.5f));
}

} // namespace

AudioOutput::~AudioOutput()
{
    if (!isOpen)
        return;
    for (int i = 0; i < std::ssize(channels); ++i)
        Release(i);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open()
{
    constexpr int bufferSamples = 512, noFormatChanges = 0;
    if (isOpen)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        isOpen =
            Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, noFormatChanges) == 0;
        if (!isOpen)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (isOpen)
        Mix_AllocateChannels(int(channels.size()));
    else
        Log::Warning("no sound device ({}); playing silent", SDL_GetError());
    return isOpen;
}

void AudioOutput::Prepare(std::vector<SharedClip> clips)
{
    if (!isOpen)
        return;
    preparers.emplace_back([clips = std::move(clips)](const std::stop_token& stop) {
        for (const SharedClip& clip : clips)
            if (!stop.stop_requested())
                clip->Data();
    });
}

void AudioOutput::Play(Owner source, Role role, SharedClip clip, bool loop, float volume)
{
    for (int i = 0; isOpen && i < std::ssize(channels); ++i) {
        if (!IsFree(i))
            continue;
        Release(i);
        if (!clip->IsReady())
            Prepare({clip});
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
    if (phase != Phase::Effects || !isOpen)
        return;
    for (int i = 0; i < std::ssize(channels); ++i) {
        Channel& channel = channels[std::size_t(i)];
        // A sound that has lost its source fades out.
        const float wanted = channel.source ? channel.wantedVolume : 0;
        StartIfReady(i);
        if (channel.clip && channel.volume != wanted) {
            channel.volume = MoveTowards(channel.volume, wanted, Time::RealDelta() / glideSeconds);
            ApplyVolume(i, channel.volume);
        }
        if (!channel.source && channel.volume == 0)
            Release(i);
    }
}

void AudioOutput::OnAppEvent(AppEvent event)
{
    if (isOpen && event == AppEvent::Paused)
        Mix_Pause(-1);
    else if (isOpen && event == AppEvent::Resumed)
        Mix_Resume(-1);
}

bool AudioOutput::IsFree(int index) const
{
    const Channel& channel = channels[std::size_t(index)];
    return !channel.clip || (channel.chunk && !Mix_Playing(index));
}

void AudioOutput::StartIfReady(int index)
{
    Channel& channel = channels[std::size_t(index)];
    if (channel.chunk || !channel.clip || !channel.clip->IsReady())
        return;
    // The mixer only reads the samples, which the channel keeps alive.
    const AudioClip::Samples& samples = channel.clip->Data();
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
    channel.chunk = Mix_QuickLoad_RAW(bytes, Uint32(samples.size() * sizeof(std::int16_t)));
    ApplyVolume(index, channel.volume);
    Mix_PlayChannel(index, channel.chunk, channel.loop ? -1 : 0);
}

void AudioOutput::Release(int index)
{
    Channel& channel = channels[std::size_t(index)];
    if (channel.chunk) {
        Mix_HaltChannel(index);
        Mix_FreeChunk(channel.chunk);
    }
    channel = {};
}

} // namespace Reelmoor
