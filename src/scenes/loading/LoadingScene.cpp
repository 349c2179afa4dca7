#include "scenes/loading/LoadingScene.h"

#include "data/GameManager.h"
#include "engine/base/Failure.h"
#include "engine/base/Utf8.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlContext.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/paint/Font.h"
#include "gameplay/hud/widgets/Text3d.h"
#include "scenes/Game.h"
#include "services/ads/AdManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/tracking/TrackingManager.h"

#include <chrono>

namespace Reelmoor {

void LoadingScene::Start()
{
    // The first picture needs every one of its pictures and letters at once; the letters are shaped on another thread
    // while the pictures are made and the picture's drawing starts. Nothing is drawn without a context.
    if (gl::HasContext()) {
        std::string words;
        for (const Text3d* dots : Object().FindAllInChildren<Text3d>())
            for (const std::string& text : dots->loadings)
                words += text;
        Font::Get().ShapeAhead(DecodeUtf8(words));
        std::vector<Sprite> pictures;
        for (const Image* image : Object().FindAllInChildren<Image>())
            pictures.push_back(image->GetSprite());
        SpriteLibrary::Current().MakeAhead(pictures);
    }
    Graphics::Current().onDrawOverlay.Add(this, [this] { wasDrawn = true; });
    StartRoutine(Boot());
    StartRoutine(AwaitFirstFrame());
}

void LoadingScene::Update()
{
    time_count += Time::Delta();
    if (std::exchange(wasDrawn, false) && !awaitingReplies)
        WarmUp();
}

// The limit counts from the start of the scene, so two silent services cost no more than one.
Wait LoadingScene::UntilOrTimeLimit(std::function<bool()> condition) const
{
    constexpr float limitSeconds = 15;
    return Until([this, condition = std::move(condition)] { return condition() || time_count > limitSeconds; });
}

// The next frame, since a driver that draws a frame apart from its work draws it after the frame's end.
Routine LoadingScene::AwaitFirstFrame()
{
    co_await NextFrame();
    onFirstFrameDone();
}

Routine LoadingScene::Pause(Wait wait)
{
    pauseInRealTime = wait.kind == Wait::Kind::RealSeconds;
    wakeTime = PauseClock() + wait.seconds;
    co_await wait;
    wakeTime.reset();
}

double LoadingScene::PauseClock() const
{
    return pauseInRealTime ? Time::RealNow() : Time::Now();
}

Routine LoadingScene::Boot()
{
    constexpr float settleSeconds = 1, fillSeconds = 2, afterAdSeconds = 0.2f;
    Runtime::Current().targetFrameRate = 60;
    Runtime::Current().verticalSync = false;
    imgFill->SetFillAmount(0);
    time_count = 0;
    co_await Pause(RealSeconds(settleSeconds));

    remoteConfigManager->SetActive(true);
    awaitingReplies = true;
    co_await UntilOrTimeLimit(
        [] { return RemoteConfigManager::Instance() && RemoteConfigManager::Instance()->isFetchSuccess; });
    awaitingReplies = false;
    co_await EndOfFrame();

    Log::SetMinimumLevel(LogLevel::Error);
    TrackingManager::TrackUserProperty("is_developer", "false");
    GameManager::Instance()->GetRemoteConfig();
    const Ref<AdManager> ads = AdManager::Instance();
    _tweener = tween::Fill(this, *imgFill, 1, timeProgress).InRealTime();
    co_await Pause(RealSeconds(fillSeconds));

    co_await UntilOrTimeLimit([ads] { return ads->IsLoaded(AdsType::AppOpen); });
    ads->ShowAdsOpenFirt();
    co_await Pause(Seconds(afterAdSeconds));

    ads->InitAdsInGame(true);
    _tweener.Kill();
    Scene::Current().Load(GameSceneIndex);
}

void LoadingScene::WarmUp()
{
    // Short enough to keep the bar moving. A step that ran past the end of a pause would hold up the boot by as much,
    // so none begins unless one as slow as the last few would end before it, and the rest of a frame, its routines and
    // its drawing, after that. On a first run the driver's compiling makes each of the first steps take up to a few
    // hundred milliseconds; the rest take a few.
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;
    constexpr auto slice = std::chrono::milliseconds(25), restOfFrame = std::chrono::milliseconds(5);
    const Clock::time_point now = Clock::now(), deadline = now + slice;
    std::optional<Clock::time_point> pauseEnd;
    if (wakeTime)
        pauseEnd = now + std::chrono::duration_cast<Clock::duration>(Duration(*wakeTime - PauseClock())) - restOfFrame;
    if (listWarmUp)
        warmUp = std::exchange(listWarmUp, nullptr)();
    for (Clock::time_point start = now; stepsDone < warmUp.size() && start < deadline; start = Clock::now()) {
        if (pauseEnd && start + recentSlowest > *pauseEnd)
            break;
        Failures::Guard(warmUp[stepsDone++]);
        recentSlowest = std::max(Clock::now() - start, recentSlowest / 2);
    }
}

} // namespace Reelmoor
