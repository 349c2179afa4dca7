#pragma once

#include "core/ui/BaseUI.h"

namespace Reelmoor {

class ItemLuckyInfo;
struct RawLuckySpinData;

// The wheel's odds.
class ItemInfoPanel final : public BaseUI {
public:
    // Fills and shows it.
    void SetInfo(const std::vector<RawLuckySpinData>& items);
    void Close();

    std::vector<Ref<ItemLuckyInfo>> itemLuckyInfos;
};

void BuildItemInfoLayout(ItemInfoPanel& panel);

} // namespace Reelmoor
