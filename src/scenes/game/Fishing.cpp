/*
 * Gives the player its fishing component and builds what works with it: the luck and strength
 * bars, the bite warning, the catch panels, the legend cinematic and the tutorial. A cast arrives
 * through the models' animation events, and a reel tap through the touch field. The player, the
 * touch field and the gameplay and money panels must therefore exist already. The guide arrow is
 * looked up under the controller at the end, so it too has to be added earlier.
 */
#include "scenes/game/GameSceneParts.h"

#include "art/theme/Theme.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/WorldCanvas.h"
#include "gameplay/camera/CameraFishLegend.h"
#include "gameplay/camera/CameraFoward.h"
#include "gameplay/camera/TouchField.h"
#include "gameplay/fishing/FishNotification.h"
#include "gameplay/fishing/FishingTemplates.h"
#include "gameplay/fishing/LuckBar.h"
#include "gameplay/fishing/NewFishPanel.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/fishing/StrengthBar.h"
#include "gameplay/fishing/TextWarning.h"
#include "gameplay/fishing/ThrowBaitButton.h"
#include "gameplay/hud/FlyInSight.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/hud/MoneyPanel.h"
#include "gameplay/islands/ScrollingArrow.h"
#include "gameplay/player/AnimationEnvent.h"
#include "gameplay/player/Player.h"
#include "progression/tutorial/LookAdvice.h"
#include "progression/tutorial/TutorialManager.h"

namespace Reelmoor {
namespace {

using namespace theme;

// Links the player and its fishing component both ways, then hangs the luck bar on the figure so
// that it moves along with it.
PlayerFishing& AddAngler(Player& player)
{
    auto& fishing = player.Object().Add<PlayerFishing>();
    fishing._player = player;
    player.playerFishing = fishing;
    // Binds each model found under the player at this moment, the boy's as well as the girl's, so
    // the event of either reaches CastBait. A model added later would not cast.
    for (AnimationEnvent* model : player.Object().FindAllInChildren<AnimationEnvent>())
        model->_onCasting.Add(fishing, &PlayerFishing::CastBait);

    SceneObject& meter = player.figure->AddChild("_luckBar");
    fishing._luckBar = BuildLuckBarLayout(meter);
    fishing._luckBar->_player = player;
    meter.SetLocalPosition({0, 2.1f, 0});
    return fishing;
}

TextWarning& AddBiteWarning(const NodeBase& stage)
{
    const Node holder = stage.Group("textWarning");
    const Node warning = holder.Group("_warning").Hidden();
    warning.Rectangle().Pin(anchors::Bottom, {200, 70}, {640, 180});
    warning.Rays(420);
    const LayoutNode row = warning.Row(8);
    row.Icon("icons/exclamation", 150);
    row.Label("FISH ON!", text::Huge).FontSize(112).Tint(Gold);
    // Sits on the holder and not on the hidden group inside it, so hiding the warning does not
    // hide the component as well.
    auto& textWarning = holder.Add<TextWarning>();
    textWarning._warning = warning;
    return textWarning;
}

CameraFishLegend& AddCinematic(GameSceneParts& scene)
{
    auto& cinematic = SceneObject::Create("CameraFishLegend").Add<CameraFishLegend>();
    SceneObject& root = cinematic.Object();
    cinematic._posVfxWater = root.AddChild("_posVfxWater");
    cinematic._cam = root.AddChild("_cam").Add<VirtualCamera>();
    cinematic._cam->lookAt = root;
    // No blend, so the view cuts to this camera instead of gliding to it.
    cinematic._cam->blendSeconds = 0;
    // Only the camera's object is switched off. The cinematic itself stays active on the root.
    cinematic._cam->Object().SetActive(false);

    SceneObject& halo = root.AddChild("Halo");
    halo.Add<WorldCanvas>();
    halo.Add<CameraFoward>();
    Node(halo).Hidden().Rays(1500).Spin(-60);
    halo.SetLocalPosition({-1.1f, -0.5f, -3});
    cinematic.halo = halo;
    cinematic.letterbox = scene.AddPanel(BuildLetterboxLayout);
    return cinematic;
}

} // namespace

void AddFishing(GameSceneParts& scene)
{
    AddFishingTemplates(scene.pool);
    PlayerFishing& fishing = AddAngler(*scene.controller.player);
    scene.controller.cameraFishLegend = AddCinematic(scene);

    GameplayPanel& hud = *scene.ui.gameplayPanel;
    hud.ThrowBait->Add<ThrowBaitButton>().fishing = fishing;
    // The field lies behind the controls, so a touch that none of them takes counts as a reel tap.
    scene.ui.touchField->onTouch.Add(fishing, &PlayerFishing::ReelTap);
    hud.strengthBar = BuildStrengthBarLayout(*hud.stage);
    hud.strengthBar->fishing = fishing;
    hud.textWarning = AddBiteWarning(*hud.stage);
    // One panel in two fields: the HUD and the UI manager share it.
    hud.newFishPanel = scene.ui.newFishPanel = scene.AddPanel(BuildNewFishLayout);
    scene.ui.fishNotification = scene.AddPanel(BuildFishNotificationLayout);
    // Over the windows, but a catch's toast would cover the leaderboard's rows.
    scene.ui.fishNotification->Object().Add<FlyInSight>().counters = scene.ui.moneyPanel;

    auto& tutorial = scene.AddManager<TutorialManager>();
    // Takes the strength bar's object, so it has to follow the line that builds the bar.
    BuildTutorialLayout(tutorial, *hud.ThrowBait, hud.strengthBar->Object());
    tutorial.scrollingArrow = scene.controller.Object().FindInChildren<ScrollingArrow>();
    scene.controller.tutorialManager = tutorial;
    BuildLookAdviceLayout(scene.AddManager<LookAdvice>(), hud.stage->Object());
}

} // namespace Reelmoor
