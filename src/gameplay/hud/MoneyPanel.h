#pragma once

#include "core/ui/BaseUI.h"

namespace Reelmoor {

class Label;

// The gold and gem counters. They stay in front of the shops while the HUD is hidden.
class MoneyPanel : public BaseUI {
public:
    Ref<Label> _txtGold, _txtGem;
    Ref<RectTransform> goldIcon, gemIcon; // where the fly-ins land

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Punch(Label& label, int amount, Color restingColor);

    Color _defaultGoldColor, _defaultGemColor;
};

void BuildMoneyLayout(MoneyPanel& panel);

} // namespace Reelmoor
