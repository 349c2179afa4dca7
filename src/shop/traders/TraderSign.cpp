#include "shop/traders/TraderSign.h"

#include "art/theme/IconAndText.h"
#include "art/theme/Theme.h"
#include "engine/ui/WorldCanvas.h"

namespace Reelmoor {

void AddTraderSign(const Place& place, Sprite icon, std::string words)
{
    using namespace theme;
    constexpr float overTheBooth = 3.3f;
    SceneObject& sign = place.overhead->AddChild("Sign");
    sign.SetLocalPosition(axis::Up * overTheBooth);
    sign.Add<WorldCanvas>().Rectangle().SetSize({400, 110});
    const Node board = Node(sign).Panel(frames::Bubble).Bob({0, 5});
    IconAndText::Build(board, {20, 12, 26, 18}, std::move(icon), std::move(words), {52, Brown, false});
}

} // namespace Reelmoor
