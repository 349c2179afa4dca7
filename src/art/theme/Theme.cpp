/*
 * Builds the shells that interface panels are laid out in. Each panel goes through Shell for its
 * layer and dimming, and those with a title go on to Titled, which names the window's Body and
 * Text parts. WindowNode::Footer later shortens that Body, so it relies on Titled having run.
 */
#include "art/theme/Theme.h"

namespace Reelmoor::theme {

namespace {

constexpr Insets bodyMargins{52, 96, 52, 64};
constexpr float footerHeight = 130, footerGap = 20;
constexpr float ribbonRise = 46;

// The ribbon is 220 narrower than the window, within 400 to 720: a window 800 wide gets 580, one
// of 1000 gets 720. The width is measured here, so the window must have its size before this call.
WindowNode Titled(const Node& window, std::string title)
{
    // Short of the corner, where the close button goes.
    const float ribbonWidth = std::clamp(window.Rectangle().Size().x - 220, 400.f, 720.f);
    Parts::Assign(window, "Body", window.Group("Body").Fill(bodyMargins));
    Parts::Assign(window, "Text",
                  window.Ribbon(std::move(title)).At(anchors::Top, {0, ribbonRise}).Width(ribbonWidth).Text());
    return window;
}

Node Shell(BaseUI& panel, int layer, bool dim)
{
    panel.UiElement().layer = layer;
    panel.UiElement().useBackground = dim;
    return panel;
}

} // namespace

LayoutNode WindowNode::Footer() const
{
    // A second call finds the row by its name and leaves here, so the body is shortened only once.
    if (SceneObject* footer = Object().FindChild("Footer"))
        return *footer;
    Insets margins = bodyMargins;
    // The bottom margin grows from 64 to 214: the row fills 64 to 194 and the gap takes the last
    // 20.
    margins.bottom += footerHeight + footerGap;
    Body().Fill(margins);
    return Row(32).Named("Footer").Bottom(footerHeight, bodyMargins.bottom, bodyMargins.left);
}

WindowNode Frame(const NodeBase& parent, std::string title, Vec2 size)
{
    const Node window =
        parent.Panel("icons/frames/window").Named("Window").At(anchors::Center, {0, -ribbonRise / 2}, size);
    return Titled(window.BlockTouches(), std::move(title));
}

WindowNode Window(BaseUI& panel, std::string title, Vec2 size)
{
    return Frame(Shell(panel, panel_layers::Window, true), std::move(title), size);
}

WindowNode Popup(BaseUI& panel, std::string title, Vec2 size)
{
    return Frame(Shell(panel, panel_layers::Popup, true), std::move(title), size);
}

WindowNode Sheet(BaseUI& panel, std::string title, MoveDirection side, float width)
{
    constexpr float margin = 34;
    panel.UiElement().SetMoveDirection(side);
    // Titled measures the window before Stretch is applied, so the final width must go in here.
    const WindowNode sheet = Frame(Shell(panel, panel_layers::Window, false), std::move(title), Vec2(width));
    const float top = ribbonRise + 14, bottom = 12;
    // Both anchors lie on one side of the screen, so the far inset is negative: for a width of
    // 1040 it is -1074, the margin of 34 plus the width.
    return side == MoveDirection::Left ? sheet.Stretch({0, 0}, {0, 1}, {margin, top, -margin - width, bottom})
                                       : sheet.Stretch({1, 0}, {1, 1}, {-margin - width, top, margin, bottom});
}

WindowNode Celebration(BaseUI& panel, std::string title, Vec2 size)
{
    panel.UiElement().backgroundColor = Color::Rgb(0x0B1633, 0.9f);
    const Node window = Shell(panel, panel_layers::Popup, true).Group("Window").Size(size);
    window.Rays(1000, Color::Rgb(0x8FDCFF, 0.6f)).At(anchors::Center, {0, 50});
    return Titled(window, std::move(title));
}

Node Prompt(BaseUI& panel, Vec2 size, float lift)
{
    panel.UiElement().SetMoveDirection(MoveDirection::Bottom);
    return Shell(panel, panel_layers::Prompt, false)
        .Panel(frames::Bubble)
        .Named("Prompt")
        .At(anchors::Bottom, {0, lift}, size)
        .BlockTouches();
}

Node Toast(BaseUI& panel, Vec2 size, float drop)
{
    panel.UiElement().SetMoveDirection(MoveDirection::Top);
    return Shell(panel, panel_layers::Effects, false)
        .Panel(frames::Plate)
        .Named("Toast")
        .At(anchors::Top, {0, -drop}, size);
}

Node Screen(BaseUI& panel, int layer, bool dim)
{
    panel.UiElement().inAnimation = panel.UiElement().outAnimation = PanelAnimation::Fade();
    return Shell(panel, layer, dim);
}

} // namespace Reelmoor::theme
