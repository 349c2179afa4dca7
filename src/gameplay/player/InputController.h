#pragma once

#include "engine/render/Camera.h"

namespace Reelmoor {

class GameController;

// The place for gestures on the world itself. The game has none: every touch goes to a control.
class InputController : public Component {
public:
    void Init(Ref<GameController> gameController) { _gameController = gameController; }

private:
    void Start() override { _camera = Camera::Main(); }

    Ref<GameController> _gameController;
    Ref<Camera> _camera;
};

} // namespace Reelmoor
