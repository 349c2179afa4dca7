/*
 * Builds the offline popup: a pulsing icon, a message and one button that hides it again.
 */
#include "gameplay/hud/NetworkErrorPanel.h"

#include "art/theme/Theme.h"

namespace Reelmoor {

void BuildNetworkErrorLayout(NetworkErrorPanel& panel)
{
    using namespace theme;
    const WindowNode window = Popup(panel, "No Connection", {940, 700});
    // Set after Popup, so that this choice of layer is the one that stands.
    panel.UiElement().layer = panel_layers::System;
    window.Footer().Button("OnTap", Green, "Try again").Width(400).OnClick(panel, &NetworkErrorPanel::OnTap);
    const LayoutNode stack = window.Body().Stack();
    stack.Group().Height(230).Icon("icons/offline", 220).Pulse(0.03f);
    stack.Label("The sea has gone quiet. Check your internet connection to keep fishing.").Wrap();
}

} // namespace Reelmoor
