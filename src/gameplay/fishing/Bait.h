#pragma once

#include "core/ticks/TickableBehaviour.h"
#include "engine/math/Math.h"
#include "engine/physics/ContactListener.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Reelmoor {

class Bobber;
class Fish;
class FishingRod;
class LineRenderer;
class Rigidbody;

// The bobber on its line. It is active from the throw until it is back at the rod's tip.
class Bait : public TickableBehaviour, public ContactListener {
public:
    // The player's throw, and the pull that sends a hooked fish flying.
    void Push();
    void Pull();
    // Hooks a fish of the current island; null when there is no such fish.
    Fish* FishBite(int id);

    void BotPush();
    // One pull in three brings a fish.
    void BotPull();

    // Back to the tip. The second also stops whatever is under way and destroys a hooked fish.
    void ResetState();
    void InstantKillAndReset();

    Ref<FishingRod> _fishingRod;
    Ref<SceneObject> _ropTip;
    Ref<SceneObject> _rootTrans; // the bot that holds it: it is thrown the way that faces, and a catch flies there
    Ref<SceneObject> _FxBait;    // shown while it lies on water
    Ref<LineRenderer> _line;
    Ref<Rigidbody> _rb;
    Ref<Bobber> bobber;
    bool _isBot = false;

private:
    void LateUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;

    void Throw(Vec3 from, Vec3 impulse);
    void Hook(Fish* fish);
    void MissWater();
    void DrawLine(Vec3 from);

    Ref<Fish> _fish;
    Tween _pullTween;
    std::optional<Vec3> restPoint; // where it first touched since the throw
};

} // namespace Reelmoor
