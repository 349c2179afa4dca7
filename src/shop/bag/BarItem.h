/*
 * Declares a bag tab that swaps two images as events tell it which tab is open.
 */
#pragma once

#include "data/events/ShopEvents.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class Image;

// A tab of the bag.
class BarItem final : public Component {
public:
    void SetInfo(BarType type);
    void OnSelect();

    // SetInfo must set this before the marks are drawn, as they depend on it.
    BarType barType{};
    Ref<Image> unselectItem, selectItem;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowOpenTab(BarType open);
};

} // namespace Reelmoor
