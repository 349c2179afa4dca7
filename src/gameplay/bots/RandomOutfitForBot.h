#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

class Animator;
class BotController;
class FishingRod;

// Dresses a bot as a boy or a girl in any of the outfits, and hands it a rod.
class RandomOutfitForBot : public Component {
public:
    void SetInfo() { SetRandomOutfit(); }
    void SetRandomOutfit();
    // The outfit alone.
    void GetRandomOutfit();
    // Returns the rod to its pool.
    void ClearOutfit();

    Ref<BotController> botController;
    Ref<FishingRod> selectedRod;
    Ref<Animator> boyAnimator, girlAnimator;
    Ref<SceneObject> boyRodHolder, girlRodHolder;

private:
    void OnDestroy() override;
};

} // namespace Reelmoor
