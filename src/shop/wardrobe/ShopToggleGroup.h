#pragma once

#include "data/types/ItemTypes.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Reelmoor {

class ScrollView;
class ShopPanel;
class Toggle;

// The wardrobe's row of tabs: each toggle shows and hides the tiles of its type.
class ShopToggleGroup final : public Component {
public:
    struct ToggleUnit {
        Reelmoor::AccessoryType AccessoryType{};
        Ref<Toggle> toggle;
    };

    Ref<ShopPanel> _shopPanel;
    std::vector<ToggleUnit> _toggles;

private:
    void Start() override;
    void OnChangeToggle(ScrollView& scrollRect, bool isOn);
};

} // namespace Reelmoor
