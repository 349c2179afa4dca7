#include "gameplay/fishing/NewFishPanel.h"

#include "data/DisplayName.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/FlyingRewards.h"
#include "gameplay/sound/SoundManager.h"
#include "rewards/levelup/UILevelUp.h"
#include "services/ads/AdManager.h"

#include <memory>

namespace Reelmoor {

void NewFishPanel::ShowPanel(Action callback, const FishInformation& fish)
{
    constexpr float callbackSeconds = 1;
    waiting.push_back(fish);
    ShowNext();
    tween::Delay(this, callbackSeconds, [callback] { callback(); });
}

void NewFishPanel::ShowNext()
{
    if (_currentFish || waiting.empty())
        return;
    // The same catch may have raised the level, and neither popup has a frame to hide the other.
    if (UI().levelUpPanel->IsVisible()) {
        constexpr float retrySeconds = 0.25f;
        tween::Delay(this, retrySeconds, [this] { ShowNext(); });
        return;
    }
    const FishInformation& fish = _currentFish.emplace(waiting.front());
    waiting.pop_front();
    Show();
    const Color color = Tables().gameConfig.fishRarityColors.at(fish.rarity);
    newFishImage->SetSprite(IconOf(fish.type));
    aura->SetTint(color);
    fishName->SetText(DisplayName(fish.type));
    rarity->SetText(DisplayName(fish.rarity)).SetTint(color);
    defaultGemReward->SetText(std::to_string(fish.gem));
    trippleGemReward->SetText(std::to_string(fish.gem * AdMultiplier));
    PlaySound(MusicSoundType::NewFish);

    newFishImage->Object().SetLocalScale(0);
    tween::Scale(this, newFishImage->Object(), 1, 0.9f).SetEase(Ease::OutElastic).SetDelay(0.1f).InRealTime();
}

void NewFishPanel::Claim()
{
    if (!_currentFish)
        return Log::Warning("No fish data available to claim reward.");
    FlyGems(std::exchange(_currentFish, {})->gem);
    Hide();
}

void NewFishPanel::WatchVideo()
{
    if (!_currentFish)
        return Log::Warning("No fish data available for video reward.");
    const FishInformation fish = *_currentFish;
    // The ad may pay at once, or long after this has returned.
    const auto isPaid = std::make_shared<bool>(false);
    AdManager::Instance()->Show(AdsType::Rewarded,
                                {this,
                                 [fish, isPaid] {
                                     *isPaid = true;
                                     FlyGems(fish.gem * AdMultiplier);
                                 }},
                                fmt::format("watch_x3_newfish{} (Fish)", fish.type));
    // With no ad to be shown, the plain claim stays on offer.
    if (!*isPaid && !AdManager::Instance()->IsShowingAds())
        return;
    _currentFish.reset();
    Hide();
}

void NewFishPanel::OnOutAnimationFinish()
{
    tween::Delay(this, 0, [this] { ShowNext(); });
}

} // namespace Reelmoor
