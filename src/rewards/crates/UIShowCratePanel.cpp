/*
 * Builds the booth's prompt, whose action opens the shop together with the money panel.
 */
#include "rewards/crates/UIShowCratePanel.h"

#include "gameplay/UIManager.h"
#include "gameplay/hud/MoneyPanel.h"
#include "rewards/crates/UICratePanel.h"

namespace Reelmoor {

void UIShowCratePanel::SetInfo()
{
    UI().cratePanel->Show();
    UI().moneyPanel->Show();
}

void BuildShowCrateLayout(UIShowCratePanel& prompt)
{
    BuildHudPromptLayout(prompt, "SetInfo", "icons/crate_gold", "Crates", {prompt, &UIShowCratePanel::SetInfo});
}

} // namespace Reelmoor
