#pragma once

#include "core/ui/BaseUI.h"

namespace Reelmoor {

class ParticleSystem;
class VirtualCamera;

// The black bars that stand in for the HUD during the cinematic.
class LetterboxPanel : public BaseUI {
public:
    Ref<SceneObject> suspense, fanfare; // the words before and after the fish shows itself
};

// The cinematic of a mythic catch: the sea boils, the fish shoots into the sky and the camera goes with it.
class CameraFishLegend : public Component {
public:
    // `pos` is the fish, with its model as the first child. It goes back to the pool at the end.
    void Play(SceneObject& pos);
    bool IsPlaying() const { return playing.IsRunning(); }
    // For what would otherwise open over it.
    float SecondsLeft() const;

    static constexpr float boilSeconds = 2, riseSeconds = 1, zoomSeconds = 0.2f, holdSeconds = 0.5f;
    // The burst goes on until then, and gives itself back.
    static constexpr float lengthSeconds = boilSeconds + riseSeconds + zoomSeconds + holdSeconds;

    Ref<VirtualCamera> _cam;
    Ref<SceneObject> _posVfxWater;
    Ref<SceneObject> halo; // behind the fish
    Ref<LetterboxPanel> letterbox;

private:
    Routine Run();
    void TakeScreen();
    void Breach();
    void Finish();

    Ref<SceneObject> fish;
    Ref<ParticleSystem> splash, burst;
    RoutineHandle playing;
    double endsAt = 0;
    float rigPitch = 0;
};

void BuildLetterboxLayout(LetterboxPanel& panel);

} // namespace Reelmoor
