#include "progression/quests/QuestPin.h"

#include "art/theme/IconAndText.h"
#include "art/theme/Theme.h"
#include "engine/ui/WorldCanvas.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/camera/CameraFoward.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "progression/quests/ChainQuestManager.h"

namespace Reelmoor {

void QuestPin::AddTo(SceneObject& place, Sprite icon, std::string words, Condition isWanted)
{
    using namespace theme;
    constexpr float sight = 300;
    auto& pin = place.AddChild("QuestPin").Add<QuestPin>();
    pin.isWanted = std::move(isWanted);
    pin.picture = pin.Object().AddChild("Picture");
    pin.picture->Add<CameraFoward>();
    auto& canvas = pin.picture->Add<WorldCanvas>();
    canvas.depthTest = false;
    canvas.isTag = true;
    canvas.drawDistance = sight;

    const Node body = Node(canvas).Group().Bob({0, 8});
    body.Icon("icons/arrow_up", 52).At(anchors::Center, {0, 66});
    const Node board = body.Panel(ButtonSprite(Orange)).At(anchors::Center, {}, {280, 84});
    IconAndText::Build(board, {14, 8, 18, 16}, std::move(icon), std::move(words), text::Value);
    pin.picture->SetActive(false);
}

void QuestPin::LateUpdate()
{
    constexpr float arrived = 9, cameraLag = 6, lifeSizeAt = 10, drop = 0.88f;
    // The place's position is a walk up its ancestors, so it is asked only of a pin that is wanted.
    const bool wanted = UI().gameplayPanel->IsVisible() && isWanted(*Controller().chainQuestManager);
    const float distance = wanted ? glm::length(Flattened(Object().Position() - ThePlayer().Object().Position())) : 0;
    const bool show = wanted && distance > arrived;
    picture->SetActive(show);
    if (!show)
        return;
    // It hangs below its place, clear of the signs and labels on the horizon.
    const float scale = (distance + cameraLag) / lifeSizeAt;
    picture->SetLocalScale(Vec3(scale));
    picture->SetLocalPosition(-axis::Up * (drop * scale));
}

} // namespace Reelmoor
