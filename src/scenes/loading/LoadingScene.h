#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "scenes/loading/WarmUpStep.h"

#include <chrono>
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
    // A wait that the warm-up keeps clear of. The waits before the ad count real seconds, since a frame held up by a
    // first run's shader compiling adds to game time only a tenth of a second, and would stretch them; the one after
    // it counts game time, which the ad stops.
    Routine Pause(Wait wait);
    double PauseClock() const;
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
    // The slowest of the last steps, its share halved at each step since.
    std::chrono::steady_clock::duration recentSlowest{};
    std::optional<double> wakeTime; // on PauseClock(), while a pause lasts
    bool pauseInRealTime = false;
};

void BuildLoadingLayout(LoadingScene& scene);

} // namespace Reelmoor
