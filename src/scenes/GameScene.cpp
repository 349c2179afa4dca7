#include "scenes/GameScene.h"

#include "engine/scene/SceneObject.h"

namespace Reelmoor {

void BuildGameScene()
{
    SceneObject::Create("World");
}

std::vector<WarmUpStep> GameSceneWarmUp()
{
    return {};
}

} // namespace Reelmoor
