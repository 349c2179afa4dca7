#include "art/theme/IconAndText.h"

namespace Reelmoor::theme {

void IconAndText::Build(const NodeBase& whole, Insets margins, Sprite icon, std::string words, Lettering lettering)
{
    const Node content = whole.Group("Content").Fill(margins);
    auto& pair = content.Add<IconAndText>();
    if (icon) {
        pair.icon = content.Icon(std::move(icon)).Fill();
        Parts::Assign(whole, "Picture", *pair.icon);
    }
    pair.label = content.Label(std::move(words), lettering);
    Parts::Assign(whole, "Text", *pair.label);
    pair.OnResized();
}

void IconAndText::OnResized()
{
    constexpr float gap = 6, mostOfWidth = 0.36f;
    const Vec2 room = Rectangle().Size();
    if (!icon || !label)
        return;
    // With no words yet, a square shape is for the icon alone and a wide one is waiting for a number.
    if (room.x < room.y * 1.6f && label->Object().Get<Label>().Text().empty()) {
        icon->Fill();
        return;
    }
    const float side = std::min(room.y, room.x * mostOfWidth);
    icon->Place(anchors::Left, {}, Vec2(side));
    label->Fill({side + gap, 0, 0, 0});
}

} // namespace Reelmoor::theme
