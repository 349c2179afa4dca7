#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "scenes/loading/WarmUpStep.h"

#include <optional>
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
    // Worked through during the waits, and only while frames are drawn. It is listed in the first of those, since
    // the list reads the wardrobe, which would hold up the first picture.
    std::function<std::vector<WarmUpStep>()> listWarmUp;

private:
    void Start() override;
    void Update() override;

    Routine Boot();
    // A wait of game time that the warm-up keeps clear of.
    Routine Pause(float seconds);
    Routine AwaitFirstFrame();
    void WarmUp();
    Wait UntilOrTimeLimit(std::function<bool()> condition) const;

    float time_count = 0;
    Tween _tweener;
    bool wasDrawn = false; // since the last update
    // The services answer a frame after they are asked, and again after each answer, so the warm-up waits and keeps
    // those frames short.
    bool awaitingReplies = false;
    std::vector<WarmUpStep> warmUp;
    std::size_t stepsDone = 0;
    std::optional<double> wakeTime; // in game time, while a pause lasts
};

void BuildLoadingLayout(LoadingScene& scene);

} // namespace Reelmoor
