/*
 * Builds a pulsing one-button prompt, and blanks its draw state while the gameplay panel is not
 * visible.
 */
#include "gameplay/hud/HudPrompt.h"

#include "art/theme/Theme.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"

namespace Reelmoor {

void HudPrompt::Affect(DrawState& state) const
{
    if (UI().gameplayPanel->IsVisible())
        return;
    // Only the draw state changes here, so the prompt needs no Show once the panel is visible
    // again.
    state.alpha = 0;
    state.touchable = false;
}

void BuildHudPromptLayout(HudPrompt& prompt, std::string handler, Sprite icon, std::string words, Action onClick)
{
    using namespace theme;
    Prompt(prompt, {480, 170})
        .Button(std::move(handler), Green, std::move(words), std::move(icon))
        .Fill({24, 20, 24, 24})
        .Pulse(0.03f)
        .OnClick(prompt, [onClick] { onClick(); });
}

} // namespace Reelmoor
