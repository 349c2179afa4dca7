/*
 * Builds a text prompt on its own canvas: a dim sheet that blocks touches, then a bar with a
 * title, a field and two buttons. The buttons act on the entry that BeginEditing gives, while the
 * field's submit and cancel signals destroy the whole canvas. The caller gets the same entry back
 * to follow the outcome.
 */
#include "core/ui/OnScreenKeyboard.h"

#include "core/ui/UIPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

namespace Reelmoor {
namespace {

constexpr Color Ink = Color::Rgb(0x1C2B52);
constexpr float BarHeight = 130, BarTop = -170; // high up, clear of a phone's keys

void AddButton(RectTransform& bar, const std::string& name, const char* face, const char* icon, float x, Action action)
{
    // x counts from the bar's right edge, so a negative x lies further left.
    auto& button = bar.AddChild(name).Place(anchors::Right, {x, 0}, Vec2(BarHeight));
    button.Add<Image>(face);
    button.AddChild("Icon").Fill({26, 20, 26, 32}).Add<Image>(icon);
    button.Add<Button>().onClick.Add(std::move(action));
}

} // namespace

std::shared_ptr<TextEntry> OpenOnScreenKeyboard(std::string title, std::string text)
{
    auto& root = SceneObject::Create("OnScreenKeyboard").Add<Canvas>(panel_layers::System + 50).Rectangle();
    root.AddChild("Dim").CoverScreen().SetBlocksTouches().Add<Image>(Sprite(), Ink.WithAlpha(0.7f));

    auto& bar = root.AddChild("Bar").Place(anchors::Top, {0, BarTop}, {1300, BarHeight});
    bar.AddChild("Window").Fill({-56, -130, -56, -66}).Add<Image>("icons/frames/window");
    bar.AddChild("Title").Place(anchors::Top, {0, 88}, {1300, 76}).Add<Label>(std::move(title), 52, Ink);
    // Leaves 2 * (130 + 20) = 300 units free at the right for two square buttons, each with a gap
    // of 20 to its left.
    auto& box = bar.AddChild("Field").Fill({0, 0, 2 * (BarHeight + 20), 0});
    box.Add<Image>("icons/frames/inset");
    auto& field = box.Add<TextField>();
    field.SetLabel(box.AddChild("Text").Fill({40, 10}).Add<Label>("", 60, Ink).SetAlignment(anchors::Left));
    field.SetText(std::move(text));

    const Action close(root, [&root] { root.Object().Destroy(); });
    // Both signals are hooked up before BeginEditing, so that an early end is not missed.
    field.onSubmit.Add(root, [close](const std::string&) { close(); });
    field.onCancel.Add(close);

    const auto entry = field.BeginEditing();
    AddButton(bar, "Confirm", "icons/frames/button_green", "icons/check", -BarHeight - 20,
              Action(root, [entry] { entry->Confirm(); }));
    AddButton(bar, "Cancel", "icons/frames/button_red", "icons/close", 0, Action(root, [entry] { entry->Cancel(); }));
    return entry;
}

} // namespace Reelmoor
