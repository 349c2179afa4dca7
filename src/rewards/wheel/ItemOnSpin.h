#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class Image;
class Label;
struct RawLuckySpinData;

// One wedge's prize.
class ItemOnSpin final : public Component {
public:
    void SetInfo(const RawLuckySpinData& data);
    static Sprite GetItemSprite(const RawLuckySpinData& data);

    Ref<Image> itemIcon;
    Ref<Label> qualityTxt; // the amount; optional
};

} // namespace Reelmoor
