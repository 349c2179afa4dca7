#pragma once

#include "art/theme/Nodes.h"

namespace Reelmoor::theme {

// Keeps a square icon at the left of its rectangle and the text in the rest, whatever size it is given.
// Either alone has the whole rectangle.
class IconAndText final : public Widget {
public:
    // Makes them inside `whole`, as its Picture and its Text.
    static void Build(const NodeBase& whole, Insets margins, Sprite icon, std::string words, Lettering lettering);

    void OnResized() override;

private:
    Ref<RectTransform> icon, label;
};

} // namespace Reelmoor::theme
