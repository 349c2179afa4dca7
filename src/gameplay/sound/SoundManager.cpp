/*
 * Builds the sound object once from a template and then steers its five audio sources. Music runs
 * on one source, one-shot effects on another and the surf on a third, while footsteps and strokes
 * loop on two more and are heard only when unmuted. Two stored switches, one for music and one for
 * effects, decide what is muted. The movement loops read the switches only when PlayFootStep or
 * PlayFootSwiming is called, so a toggle reaches them at the next call, which PlayerMove makes on
 * every update.
 */
#include "gameplay/sound/SoundManager.h"

#include "art/sound/SoundLibrary.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"

namespace Reelmoor {
namespace {

// It runs all the time and is heard while it is unmuted.
AudioSource& AddMutedLoop(SceneObject& object, std::string_view sound)
{
    auto& source = object.Add<AudioSource>();
    source.clip = SoundLibrary::Current().Get(sound);
    source.loop = source.playOnEnable = true;
    source.SetMuted(true);
    return source;
}

void BuildSoundManager(SceneObject& object)
{
    const SoundLibrary& library = SoundLibrary::Current();
    auto& manager = object.Add<SoundManager>();
    manager.sound_source = object.Add<AudioSource>();
    manager.music_source = object.Add<AudioSource>();
    manager.parallelSoundSource = object.Add<AudioSource>();
    manager.footStep_source = AddMutedLoop(object, "ambience/Footsteps");
    manager.footSwiming_source = AddMutedLoop(object, "ambience/Strokes");
    manager.wave = library.Get("ambience/Surf");
    manager.BGMenus = library.All("music/");
    // The game loops one clip, so the tunes are strung together to be heard in turn.
    manager.BGMenu = Medley(manager.BGMenus);
    AudioOutput::Current().Prepare({manager.BGMenu});
    // A type whose clip is not found gets no entry here, and PlayMusic relies on that to stay
    // silent.
    for (const MusicSoundType type : EnumValues<MusicSoundType>)
        if (SharedClip clip = library.Find(fmt::format("effects/{}", type)))
            manager.musicClicps[type] = clip;
}

} // namespace

SoundManager& SoundManager::Create()
{
    return Template("SoundManager", BuildSoundManager).Instantiate().Get<SoundManager>();
}

void SoundManager::Init()
{
    SetMusicMuted(false);
    SetEffectsMuted(false);
    sound_source->loop = false;
    parallelSoundSource->loop = true;
    StartRoutine(CheckAudioFinished());
}

void SoundManager::PlayBg(BGSoundType type)
{
    PlayParallelSound(wave, true);
    PlayBg(type, 0);
}

void SoundManager::PlayBg(BGSoundType type, int)
{
    // Only Menu loads a clip and loops. The flag also lets CheckAudioFinished start another tune
    // when the source falls silent.
    isMenuPlaying = sound_source->loop = type == BGSoundType::Menu;
    if (isMenuPlaying)
        sound_source->clip = BGMenu;
    if (sound_source->clip)
        sound_source->Play();
    else
        Log::Warning("Sound clip is null for BGSoundType: {}", type);
}

void SoundManager::PlayMusic(MusicSoundType type)
{
    if (const auto clip = musicClicps.find(type); clip != musicClicps.end())
        music_source->PlayOneShot(clip->second);
}

int SoundManager::ChangeBGSound()
{
    // IsSoundOn gives the state before the toggle: with the music on, stateBG goes from 0 to 1 and
    // 1 is returned.
    SetMusicMuted(IsSoundOn());
    return stateBG;
}

int SoundManager::ChangeMusicSound()
{
    SetEffectsMuted(IsMusicOn());
    return stateMusic;
}

void SoundManager::SetVolumeSound(float volume)
{
    music_source->SetVolume(volume);
    parallelSoundSource->SetVolume(volume);
}

void SoundManager::PlayFootStep(bool isRun)
{
    footStep_source->SetMuted(!(isRun && IsSoundOn()));
}

void SoundManager::PlayFootSwiming(bool isRun)
{
    // Strokes heed neither switch alone, but a player who has switched off both wants silence.
    footSwiming_source->SetMuted(!(isRun && (IsSoundOn() || IsMusicOn())));
}

void SoundManager::PlayParallelSound(SharedClip clip, bool loop)
{
    // A missing clip leaves whatever this source is playing untouched.
    if (!clip) {
        Log::Warning("Parallel sound clip is null");
        return;
    }
    parallelSoundSource->clip = std::move(clip);
    parallelSoundSource->loop = loop;
    parallelSoundSource->Play();
    isParallelSoundPlaying = true;
}

void SoundManager::StopParallelSound()
{
    parallelSoundSource->Stop();
    isParallelSoundPlaying = false;
}

bool SoundManager::IsParallelSoundPlaying() const
{
    // The flag alone would stay true after a clip that does not loop has run out, so the source is
    // asked as well.
    return isParallelSoundPlaying && parallelSoundSource->IsPlaying();
}

Routine SoundManager::CheckAudioFinished()
{
    // A muted source is left alone until it is unmuted. Without the wait for the next frame this
    // loop would never hand control back.
    while (true) {
        if (isMenuPlaying && !sound_source->IsPlaying() && !sound_source->IsMuted())
            PlayRandomMenuClip();
        co_await NextFrame();
    }
}

void SoundManager::PlayRandomMenuClip()
{
    // There must be at least one tune to pick from; with none, the routine simply asks again in
    // the next frame.
    if (BGMenus.empty())
        return;
    sound_source->clip = Random::Pick(BGMenus);
    sound_source->Play();
}

void SoundManager::SetMusicMuted(bool muted)
{
    stateBG = muted;
    sound_source->SetMuted(muted);
}

void SoundManager::SetEffectsMuted(bool muted)
{
    stateMusic = muted;
    music_source->SetMuted(muted);
    // The surf obeys the effects switch, not the music one.
    parallelSoundSource->SetMuted(muted);
}

} // namespace Reelmoor
