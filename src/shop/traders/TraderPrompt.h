#pragma once

#include "gameplay/hud/HudPrompt.h"

namespace Reelmoor {

class TraderZone;

// The button that opens a trader's shop.
class TraderPrompt : public HudPrompt {
public:
    // Shown exactly when the player stands with the trader they last walked up to.
    void FollowZone();
    // Closes the shop and frees the player, wherever it was opened from.
    void CloseShop(BaseUI& shop);

protected:
    void OpenShop(BaseUI& shop, Ref<SceneObject> viewpoint = {}, Ref<SceneObject> lookAt = {});

private:
    virtual const TraderZone* Zone() const = 0;
};

// Closes a screen that took the place of the HUD and the camera.
void ReturnToPlay(BaseUI& screen);

} // namespace Reelmoor
