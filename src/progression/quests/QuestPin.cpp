#include "progression/quests/QuestPin.h"

#include "art/theme/Theme.h"
#include "engine/ui/WorldCanvas.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "progression/quests/ChainQuestManager.h"

namespace Reelmoor {

void QuestPin::AddTo(SceneObject& place, Sprite icon, std::string words, Condition isWanted)
{
    using namespace theme;
    constexpr float height = 3, sight = 300;
    auto& pin = place.AddChild("QuestPin").Add<QuestPin>();
    pin.isWanted = std::move(isWanted);
    pin.Object().SetLocalPosition(axis::Up * height);
    pin.picture = pin.Object().AddChild("Picture");
    auto& canvas = pin.picture->Add<WorldCanvas>();
    canvas.depthTest = false;
    canvas.drawDistance = sight;

    const Node body = Node(canvas).Group().Bob({0, 8});
    body.Icon("icons/arrow_down", 60).At(anchors::Center, {0, 20});
    body.Panel(DiscSprite(Yellow)).At(anchors::Center, {0, 100}, Vec2(116)).Icon(std::move(icon), 80);
    body.Label(std::move(words), text::Value).At(anchors::Center, {0, 182}, {400, 50});
    pin.picture->SetActive(false);
}

void QuestPin::LateUpdate()
{
    constexpr float arrived = 9, cameraLag = 6, lifeSizeAt = 10;
    const float distance = glm::length(Flattened(Object().Position() - ThePlayer().Object().Position()));
    const bool show =
        distance > arrived && UI().gameplayPanel->IsVisible() && isWanted(*Controller().chainQuestManager);
    picture->SetActive(show);
    if (show)
        picture->SetLocalScale(Vec3((distance + cameraLag) / lifeSizeAt));
}

} // namespace Reelmoor
