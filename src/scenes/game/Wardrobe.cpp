/*
 * Ties the player's two models to the screens that dress them: one preview manager on the player's
 * object is shared by the controller and the avatar panel. The player and the gameplay panel must
 * already be built.
 */
#include "scenes/game/GameSceneParts.h"

#include "engine/animation/Animator.h"
#include "gameplay/hud/ExperienceBar.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerAnimator.h"
#include "shop/outfits/PlayerPreviewManager.h"
#include "shop/outfits/SelectAvatarPanel.h"
#include "shop/wardrobe/PlayerOutFit.h"
#include "shop/wardrobe/ShopPanel.h"

namespace Reelmoor {

void AddWardrobe(GameSceneParts& scene)
{
    const Player& player = *scene.controller.player;
    const auto& models = player.Object().Get<PlayerAnimator>();
    auto& rig = player.Object().Add<PlayerPreviewManager>();
    rig.isPlayer = true;
    rig.boyModel = models.animatorBoy->Object();
    rig.girlModel = models.animatorGirl->Object();
    scene.controller.playerShopManager = rig;

    scene.ui.selectAvatarPanel = scene.AddPanel(BuildSelectAvatarLayout);
    scene.ui.selectAvatarPanel->playerPreviewManager = rig;

    // Both models get an outfit component, so either can be dressed whichever one is chosen.
    for (SceneObject* model : {rig.boyModel, rig.girlModel})
        model->Add<PlayerOutFit>(CharactorType::Player);
    scene.ui.wardrobePanel = scene.AddPanel(BuildWardrobeLayout);
    // The wardrobe's bar follows the one in the gameplay panel, which is dereferenced here and so
    // must contain an ExperienceBar.
    scene.ui.wardrobePanel->experienceBar->Follow(*scene.ui.gameplayPanel->Object().FindInChildren<ExperienceBar>());
}

} // namespace Reelmoor
