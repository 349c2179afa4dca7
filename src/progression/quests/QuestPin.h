#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Reelmoor {

class ChainQuestManager;

// A pin at a place where the story's current quest can be done, for the kinds that have no guide line. It shows
// through whatever is in front, keeps its size on screen, and goes once the player is there.
class QuestPin : public Component {
public:
    using Condition = std::function<bool(const ChainQuestManager&)>;

    static void AddTo(SceneObject& place, Sprite icon, std::string words, Condition isWanted);

private:
    void LateUpdate() override;

    Condition isWanted;
    Ref<SceneObject> picture;
};

} // namespace Reelmoor
