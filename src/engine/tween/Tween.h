#pragma once

#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <string>

namespace Reelmoor {

class TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int Forever = -1;

// A handle to a tween, delayed call or sequence, as made by the functions of Tweens.h. It plays by itself
// from the next frame on and is gone once it has completed or was killed, or its owner or target is destroyed;
// deactivating them does not stop it. Every operation is harmless on an empty or finished handle.
// Callbacks belong to the tween's owner.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<TweenState> state) : state(state) {}

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(std::function<float(float)> curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Names for tween::KillById and tween::Kill.
    Tween SetId(std::string id) const;
    Tween SetTarget(Owner target) const;
    // Delayed calls run in real time unless told otherwise, everything else in game time.
    Tween InRealTime() const;
    Tween InGameTime() const;

    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    // For a sequence. It takes over the tween it is given, whose handle then says nothing more.
    Tween Append(Tween step) const;
    // Starts together with what was appended last.
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    // Playing or paused.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    // Stops where it stands, without OnComplete.
    void Kill() const;
    // Jumps to the end and runs OnComplete. An endless tween is left alone.
    void Complete() const;

private:
    template <class Change>
    Tween With(Change change) const;

    Ref<TweenState> state;
};

} // namespace Reelmoor
