#pragma once

#include "core/ui/BaseUI.h"
#include "engine/render/Sprite.h"

namespace Reelmoor {

// A button that offers what is within reach. It gives way, unseen, whenever a screen has taken the HUD's place.
class HudPrompt : public BaseUI {
public:
    void Affect(DrawState& state) const override;
};

// Its one button, named after the handler that it calls.
void BuildHudPromptLayout(HudPrompt& prompt, std::string handler, Sprite icon, std::string words, Action onClick);

} // namespace Reelmoor
