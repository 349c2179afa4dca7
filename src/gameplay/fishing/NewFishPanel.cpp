#include "gameplay/fishing/NewFishPanel.h"

#include "data/DisplayName.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/FlyingRewards.h"
#include "gameplay/sound/SoundManager.h"
#include "rewards/levelup/UILevelUp.h"
#include "services/ads/AdManager.h"

#include <fmt/ranges.h>

#include <charconv>
#include <ranges>

namespace Reelmoor {
namespace {

// The species whose claims are owed, oldest first, by number and apart by commas.
constexpr std::string_view owedKey = "owed_new_fish";

// Of the island where it lives; none for a number that is no species.
std::optional<FishInformation> RecordOf(int species)
{
    for (const auto& [map, island] : Tables().fishConfig._fishMapData)
        if (const auto fish = island.fishData.find(species); fish != island.fishData.end())
            return fish->second;
    return {};
}

// Each species once, and only one that the player has caught. Any other entry is logged and dropped.
std::vector<FishInformation> OwedClaims()
{
    const auto stored = Prefs::All().find(owedKey);
    if (stored == Prefs::All().end())
        return {};
    const auto* text = std::get_if<std::string>(&stored->second);
    if (!text) {
        Log::Warning("damaged new species claims owed by the save are dropped: not a list");
        return {};
    }
    std::vector<FishInformation> claims;
    for (const auto entry : std::views::split(std::string_view(*text), ',')) {
        const std::string_view number(entry.begin(), entry.end());
        int species = -1;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), species);
        const std::optional<FishInformation> fish =
            error == std::errc() && end == number.data() + number.size() && species >= 0 ? RecordOf(species)
                                                                                         : std::nullopt;
        if (fish && Profile().IsFishUnlocked(fish->type) &&
            std::ranges::find(claims, fish->type, &FishInformation::type) == claims.end())
            claims.push_back(*fish);
        else
            Log::Warning("a damaged new species claim owed by the save is dropped: \"{}\"", number);
    }
    return claims;
}

void SetOwed(const std::vector<FishInformation>& claims)
{
    if (claims.empty()) {
        Prefs::DeleteKey(owedKey);
    } else {
        const auto numbers = claims | std::views::transform([](const FishInformation& fish) { return int(fish.type); });
        Prefs::SetString(owedKey, fmt::format("{}", fmt::join(numbers, ",")));
    }
    Prefs::Flush();
}

// In the frame of the gems' own flight, so that the claim and what it pays are committed together.
void Forget(FishType species)
{
    std::vector<FishInformation> claims = OwedClaims();
    if (std::erase_if(claims, [species](const auto& fish) { return fish.type == species; }) > 0)
        SetOwed(claims);
}

} // namespace

void NewFishPanel::Owe(FishType species)
{
    std::vector<FishInformation> claims = OwedClaims();
    if (const std::optional<FishInformation> fish = RecordOf(int(species)))
        claims.push_back(*fish);
    SetOwed(claims);
}

void NewFishPanel::OfferOwed()
{
    const std::vector<FishInformation> claims = OwedClaims();
    // What was dropped is gone from the save as well.
    if (Prefs::HasKey(owedKey))
        SetOwed(claims);
    for (const FishInformation& fish : claims)
        ShowPanel({}, fish);
}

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
    const FishInformation fish = *std::exchange(_currentFish, {});
    FlyGems(fish.gem);
    Forget(fish.type);
    Hide();
}

void NewFishPanel::WatchVideo()
{
    if (!_currentFish)
        return Log::Warning("No fish data available for video reward.");
    const FishInformation fish = *_currentFish;
    // The popup waits under the ad and closes when it pays, at once or long after this has returned. With no ad to
    // be shown, or one closed before it pays, the plain claim stays on offer.
    AdManager::Instance()->Show(AdsType::Rewarded,
                                {this,
                                 [this, fish] {
                                     _currentFish.reset();
                                     FlyGems(fish.gem * AdMultiplier);
                                     Forget(fish.type);
                                     Hide();
                                 }},
                                fmt::format("watch_x3_newfish{} (Fish)", fish.type));
}

void NewFishPanel::OnOutAnimationFinish()
{
    tween::Delay(this, 0, [this] { ShowNext(); });
}

} // namespace Reelmoor
