#pragma once

#include "art/theme/Nodes.h"
#include "core/ui/BaseUI.h"
#include "core/ui/UIPanel.h"

namespace Reelmoor::theme {

// The kit that every screen is laid out with. Start from one of the shells below, which also set the panel's
// layer, background and animation, and fill it with what NodeBase.h makes.

// A framed window with a title ribbon.
class WindowNode : public Captioned<WindowNode> {
public:
    using Captioned::Captioned;

    LabelNode Title() const { return Text(); }
    // The cream inside, clear of the ribbon and the footer: 104 narrower and 160 lower than the window.
    Node Body() const { return Part("Body"); }
    // A centred row of buttons along the foot. The first call takes 150 from the body.
    LayoutNode Footer() const;
};

// A window's frame alone, centred in any rectangle, for an offer or a page within a panel.
WindowNode Frame(const NodeBase& parent, std::string title, Vec2 size);

// Centred over a dim background. Up to 1800 x 960 fits every screen.
WindowNode Window(BaseUI& panel, std::string title, Vec2 size);
// The same, in front of windows.
WindowNode Popup(BaseUI& panel, std::string title, Vec2 size);
// As high as the screen, sliding in from the left or right and leaving the rest of the world in view.
WindowNode Sheet(BaseUI& panel, std::string title, MoveDirection side = MoveDirection::Right, float width = 1040);
// A prize: ribbon, turning rays, body and footer with no frame, on a darker background. Use outlined text.
WindowNode Celebration(BaseUI& panel, std::string title, Vec2 size = {1200, 860});
// A cream bubble that rises at the bottom centre, `lift` above the edge. Play goes on around it.
Node Prompt(BaseUI& panel, Vec2 size, float lift = 200);
// Dark glass that drops in at the top centre. It takes no touches.
Node Toast(BaseUI& panel, Vec2 size, float drop = 150);
// The whole safe area, fading in and out on one of panel_layers.
Node Screen(BaseUI& panel, int layer, bool dim = false);

} // namespace Reelmoor::theme
