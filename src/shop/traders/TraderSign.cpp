/*
 * Builds a board with an icon and words as a child of the trader's model, so that it moves with
 * the model.
 */
#include "shop/traders/TraderSign.h"

#include "art/theme/IconAndText.h"
#include "art/theme/Theme.h"
#include "data/SceneContract.h"
#include "engine/ui/WorldCanvas.h"

namespace Reelmoor {

void AddTraderSign(const Place& trader, Sprite icon, std::string words)
{
    using namespace theme;
    // On the edge of the awning, under the booth's emblem.
    constexpr Vec3 place{0, 3.05f, 2.2f};
    SceneObject& sign = trader.model->AddChild("Sign");
    sign.SetLayer(layers::Guide);
    sign.SetLocalPosition(place);
    // The board does not turn to the camera, so this half-turn settles which way it faces.
    sign.SetLocalEulerAngles({0, 180, 0});
    auto& canvas = sign.Add<WorldCanvas>();
    canvas.facesCamera = false;
    // At this scale the 400 by 110 canvas measures 3.2 by 0.88 metres.
    canvas.metresPerUnit = 0.008f;
    canvas.Rectangle().SetSize({400, 110});
    const Node board = Node(sign).Panel(frames::Bubble);
    IconAndText::Build(board, {20, 12, 26, 18}, std::move(icon), std::move(words), {52, Brown, false});
}

} // namespace Reelmoor
