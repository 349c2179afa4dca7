/*
 * Blinks the bite warning three times, half a second each, and then calls Show on the strength
 * bar. Play stops a blink already under way before it starts another, so two never switch the same
 * object on and off against each other.
 */
#include "gameplay/fishing/TextWarning.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "gameplay/UIManager.h"
#include "gameplay/fishing/StrengthBar.h"
#include "gameplay/hud/GameplayPanel.h"

namespace Reelmoor {

void TextWarning::Play()
{
    blinking.Stop();
    blinking = StartRoutine(Blink());
}

Routine TextWarning::Blink()
{
    constexpr int blinks = 3;
    constexpr float seconds = 0.25f;
    const Ref<StrengthBar> bar = UI().gameplayPanel->strengthBar;
    for (int count = 0; count < blinks; ++count) {
        // A short fight is over before the warning is.
        _warning->SetActive(bar->Object().IsActive());
        _warning->SetLocalScale(1.35f);
        // The shrink from 1.35 takes half of the lit quarter second, and the word then rests at
        // normal size until it goes dark.
        tween::Scale(this, *_warning, 1, seconds / 2);
        co_await RealSeconds(seconds);
        _warning->SetActive(false);
        co_await RealSeconds(seconds);
    }
    bar->Show();
}

} // namespace Reelmoor
