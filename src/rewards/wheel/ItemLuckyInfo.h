#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>
#include <utility>

namespace Reelmoor {

class Image;
class Label;
struct RawLuckySpinData;

// A row of the odds list, and the wheel's words for a prize.
class ItemLuckyInfo final : public Component {
public:
    void SetInfo(const RawLuckySpinData& data);

    static Sprite GetItemSprite(const RawLuckySpinData& data);
    static std::string GetReadableName(const RawLuckySpinData& data);
    static std::pair<std::string, Color> GetNameAndColor(const RawLuckySpinData& data);
    // The name in its colour, as markup.
    static std::string GetFormattedName(const RawLuckySpinData& data);

    Ref<Image> itemIcon;
    Ref<Label> itemName, percent;
    Ref<Label> detail; // the amount, or the spins it takes
};

} // namespace Reelmoor
