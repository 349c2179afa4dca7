#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "scenes/loading/WarmUpStep.h"

#include <vector>

namespace Reelmoor {

class Image;
class Label;

// The boot sequence: it waits for the remote values and the first ad, though never for long, then loads the game.
class LoadingScene : public Component {
public:
    Ref<Image> imgFill;
    float timeProgress = 2;            // seconds for the bar to fill
    std::vector<std::string> loadings; // shown in turn; at least one
    Ref<Label> loadingTxt;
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

    float time_count = 0, timer = 0;
    std::size_t c = 0; // the next text
    Tween _tweener;
    bool wasDrawn = false; // since the last update
    std::size_t stepsDone = 0;
};

void BuildLoadingLayout(LoadingScene& scene);

} // namespace Reelmoor
