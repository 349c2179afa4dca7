#pragma once

#include "core/ui/BaseUI.h"
#include "engine/tween/Tween.h"

#include <array>

namespace Reelmoor {

class Button;
class Label;

// The choice of a permanent bonus that every level earns. A choice not yet made is owed by the save and offered
// again at the next start.
class UILevelUp : public BaseUI {
public:
    static constexpr float StrengthBonus = 1, LuckBonus = 1, SaleBonus = 0.5f;
    // Reel taps that go on after a catch land where the cards and the ad button are: until then they take no touches.
    static constexpr float GuardSeconds = 0.5f;

    // Once for each level gained, in the frame that saves the level.
    void Earn();
    // Shows the choices earned and not yet made, once no new species' popup is up. A choice earned while the popup is
    // open comes up after that one.
    void SetInfo();
    // At start: what a game that ended before the player chose still owes.
    void OfferOwed();

    void GetStrength();
    void GetLucky();
    void GetSell();
    // All three, for an ad.
    void OnWatch();
    void GetAll();

    // A level's choice is earned and not yet made, whether the popup is up or still on its way.
    bool HasChoicesLeft() const { return choicesLeft > 0; }
    // Shown, with choices that take no touches yet.
    bool IsGuarding() const { return IsVisible() && guard.IsActive(); }

    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    Ref<Label> levelText;
    std::array<Ref<Button>, 3> cards;
    Ref<Button> watch;

private:
    void FinishChoice();
    void SetChoicesLeft(int choices);
    void SetChoicesTakeTouches(bool take);

    int claimAllCount = 0;
    int choicesLeft = 0;
    Tween guard;
};

void BuildLevelUpLayout(UILevelUp& panel);

} // namespace Reelmoor
