#pragma once

#include "core/singleton/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "gameplay/sound/SoundTypes.h"

#include <map>

namespace Reelmoor {

class AudioSource;

// Music, ambience, effects and footsteps, with the two mute switches of the settings panel.
// Mind the names: "sound" and "BG" mean the music, and "music" means the effects.
class SoundManager : public SerializedSingleton<SoundManager> {
public:
    static constexpr SingletonAttribute Attribute{"SoundManager", true};

    // A manager with its sources and every clip, on a new object.
    static SoundManager& Create();

    void Init() override;

    // The music and the surf. The second form leaves the surf alone.
    void PlayBg(BGSoundType type);
    void PlayBg(BGSoundType type, int typeGame);
    // One effect, over whatever is playing. A type without a clip is silent.
    void PlayMusic(MusicSoundType type);

    // These toggle the music and the effects, and return 1 for muted.
    int ChangeBGSound();
    int ChangeMusicSound();
    void MuteBGSound() { SetMusicMuted(true); }
    void UnmuteBGSound() { SetMusicMuted(false); }
    bool IsSoundOn() const { return stateBG == 0; }
    bool IsMusicOn() const { return stateMusic == 0; }
    void SetVolumeSound(float volume);

    // Footsteps follow the music switch; strokes sound while either switch is on.
    void PlayFootStep(bool isRun);
    void PlayFootSwiming(bool isRun);

    void PlayParallelSound(SharedClip clip, bool loop);
    void StopParallelSound();
    bool IsParallelSoundPlaying() const;

    Ref<AudioSource> sound_source, music_source, parallelSoundSource, footStep_source, footSwiming_source;
    SharedClip BGMenu, wave;
    std::vector<SharedClip> BGMenus; // played at random whenever the music has stopped
    std::map<MusicSoundType, SharedClip> musicClicps;

private:
    Routine CheckAudioFinished();
    void PlayRandomMenuClip();
    void SetMusicMuted(bool muted);
    void SetEffectsMuted(bool muted);

    int stateBG = 0, stateMusic = 0;
    bool isMenuPlaying = false, isParallelSoundPlaying = false;
};

inline void PlaySound(MusicSoundType type)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayMusic(type);
}

// The sound of every button.
inline void PlayClick()
{
    PlaySound(MusicSoundType::button_press);
}

} // namespace Reelmoor
