#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

class Image;
class Label;
class Player;

// The meter beside the player that shows the luck force while a cast is charged.
class LuckBar : public Component {
public:
    void Show();
    void Hide();

    Ref<Player> _player;
    Ref<Label> _txtLuck;
    Ref<Image> _imgLuckBar;
    Ref<Image> _imgIndicator; // optional
    Ref<Image> glow;          // brightens near the top

private:
    void LateUpdate() override;
};

// Makes `object` a hidden meter in the world.
LuckBar& BuildLuckBarLayout(SceneObject& object);

} // namespace Reelmoor
