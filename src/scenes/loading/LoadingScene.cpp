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

Routine LoadingScene::Pause(float seconds)
{
    wakeTime = Time::Now() + seconds;
    co_await Seconds(seconds);
    wakeTime.reset();
}

Routine LoadingScene::Boot()
{
    constexpr float settleSeconds = 1, fillSeconds = 2, afterAdSeconds = 0.2f;
    Runtime::Current().targetFrameRate = 60;
    Runtime::Current().verticalSync = false;
    imgFill->SetFillAmount(0);
    time_count = 0;
    co_await Pause(settleSeconds);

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
    _tweener = tween::Fill(this, *imgFill, 1, timeProgress);
    co_await Pause(fillSeconds);

    co_await UntilOrTimeLimit([ads] { return ads->IsLoaded(AdsType::AppOpen); });
    ads->ShowAdsOpenFirt();
    co_await Pause(afterAdSeconds);

    ads->InitAdsInGame(true);
    _tweener.Kill();
    Scene::Current().Load(GameSceneIndex);
}

void LoadingScene::WarmUp()
{
    // Short enough to keep the bar moving. A share that ran past the end of a pause would hold up the boot by as
    // much, so it stops short of it, by the rest of a frame: its routines and its drawing.
    using Duration = std::chrono::duration<double>;
    constexpr Duration slice = std::chrono::milliseconds(25), restOfFrame = std::chrono::milliseconds(5);
    const Duration share = wakeTime ? std::min(slice, Duration(*wakeTime - Time::Now()) - restOfFrame) : slice;
    const auto deadline = std::chrono::steady_clock::now() + share;
    if (listWarmUp)
        warmUp = std::exchange(listWarmUp, nullptr)();
    while (stepsDone < warmUp.size() && std::chrono::steady_clock::now() < deadline)
        Failures::Guard(warmUp[stepsDone++]);
}

} // namespace Reelmoor
