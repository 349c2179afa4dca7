#pragma once

#include "core/ui/BaseUI.h"

namespace Reelmoor {

class Label;

// The choice of a permanent bonus that every level earns.
class UILevelUp : public BaseUI {
public:
    static constexpr float StrengthBonus = 1, LuckBonus = 1, SaleBonus = 0.5f;

    // Once for each level gained. A choice earned while the popup is open comes up after that one.
    void SetInfo();

    void GetStrength();
    void GetLucky();
    void GetSell();
    // All three, for an ad.
    void OnWatch();
    void GetAll();

    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    Ref<Label> levelText;

private:
    void FinishChoice();

    int claimAllCount = 0;
    int choicesLeft = 0;
};

void BuildLevelUpLayout(UILevelUp& panel);

} // namespace Reelmoor
