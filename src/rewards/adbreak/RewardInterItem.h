#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Reelmoor {

class Image;
class Label;

// One tile of the ad break's ladder.
class RewardInterItem final : public Component {
public:
    void StartBounce();
    void StopBounce();

    Ref<Image> Icon;
    Ref<Label> priceText;
    Ref<SceneObject> AlredyClaimImage, CheckImage; // the veil and the tick of a claimed tile
    Ref<SceneObject> CurrentSelectItem;            // marks the tile that the next claim pays

private:
    Tween bounceTween;
};

} // namespace Reelmoor
