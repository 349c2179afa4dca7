#include "shop/traders/TraderSign.h"

#include "art/theme/IconAndText.h"
#include "art/theme/Theme.h"
#include "engine/ui/WorldCanvas.h"

namespace Reelmoor {

void AddTraderSign(const Place& place, Sprite icon, std::string words)
{
    using namespace theme;
    constexpr float overTheAwning = 2.1f;
    SceneObject& sign = place.overhead->AddChild("Sign");
    sign.SetLocalPosition(axis::Up * overTheAwning);
    sign.Add<WorldCanvas>().Rectangle().SetSize({440, 120});
    const Node board = Node(sign).Panel(frames::Bubble).Bob({0, 5});
    IconAndText::Build(board, {20, 12, 26, 18}, std::move(icon), std::move(words), {56, Brown, false});
}

} // namespace Reelmoor
