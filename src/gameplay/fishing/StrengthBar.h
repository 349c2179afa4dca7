#pragma once

#include "core/ticks/TickableBehaviour.h"
#include "engine/math/Math.h"

namespace Reelmoor {

class Image;
class Label;
class PlayerFishing;
class RectTransform;

// The tug of war. It starts at half: taps raise it, the fish's wriggles lower it, and either end decides.
class StrengthBar : public TickableBehaviour {
public:
    // Brings the bar up, ready for Show.
    void SetInfo(float strengthMax, float strengthFish, float strengthPlayer);
    // Starts the wriggles and the automatic taps. Each further call adds as many again.
    void Show();
    void Hide();
    bool IsCanPress() const { return _isCanPress; }
    // 0 when the fish is lost, 1 when it is landed.
    float Progress() const { return strength / _strengthMax; }

    void ReelingFish();
    // For developers: a tap of fixed strength.
    void ReelingFish2();
    // An automatic tap.
    void Touch();
    void FishWriggling();
    void UpdateStrengthBar();

    void OnTickableUpdated(float dt) override;

    Ref<PlayerFishing> fishing;
    Ref<Image> _imgStrengthBar, _imgStrengthBa2; // the fill and its glow
    Ref<RectTransform> _pos;                     // the fish, which rides the fill's edge
    Ref<Label> cheer;

private:
    void OnDisable() override;
    Routine IeFishWriggling();
    Routine IeTouchScreen();
    void Tug(float amount);
    void EndReel(bool isLost);

    float strength = 0, _strengthMax = 1, _strengthFish = 0, _strengthPlayer = 0;
    float _wriggleInterval = 0.35f;
    float jolt = 0; // 1 just after a tap, -1 just after a wriggle
    bool _isStart = false, _isCanPress = false;
};

// On the HUD's stage.
StrengthBar& BuildStrengthBarLayout(RectTransform& stage);

} // namespace Reelmoor
