#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "scenes/loading/WarmUpStep.h"

#include <vector>

namespace Reelmoor {

class Image;

// The boot sequence: it waits for the remote values and the first ad, though never for long, then loads the game.
class LoadingScene : public Component {
public:
    Ref<Image> imgFill;
    float timeProgress = 2; // seconds for the bar to fill
    Ref<SceneObject> remoteConfigManager;
    Action onFirstFrameDone;
    std::vector<WarmUpStep> warmUp; // worked through during the waits, and only while frames are drawn

private:
    void Start() override;
    void Update() override;

    Routine Boot();
    Routine AwaitFirstFrame();
    void WarmUp();
    Wait UntilOrTimeLimit(std::function<bool()> condition) const;

    float time_count = 0;
    Tween _tweener;
    bool wasDrawn = false; // since the last update
    // The services answer a frame after they are asked, and again after each answer, so the warm-up waits and keeps
    // those frames short.
    bool awaitingReplies = false;
    std::size_t stepsDone = 0;
};

void BuildLoadingLayout(LoadingScene& scene);

} // namespace Reelmoor
