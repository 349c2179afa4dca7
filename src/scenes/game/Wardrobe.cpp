#include "scenes/game/GameSceneParts.h"

#include "engine/animation/Animator.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerAnimator.h"
#include "shop/outfits/PlayerPreviewManager.h"
#include "shop/outfits/SelectAvatarPanel.h"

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
}

} // namespace Reelmoor
