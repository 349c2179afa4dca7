/*
 * Announces catches, sales and a full bag in one shared toast. Notify records the catch at once,
 * then schedules the toast, the popup for a new species and the removal of the fish as separate
 * delays. Every message goes through ShowToast, which resets the common parts and restarts the
 * hide timer, so callers set their own sprites and colours after it.
 */
#include "gameplay/fishing/FishNotification.h"

#include "art/theme/Palette.h"
#include "data/DisplayName.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "engine/ui/ParticleImage.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/fishing/Fish.h"
#include "gameplay/fishing/NewFishPanel.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/FormatNumber.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "shop/bag/UIInventoryPanel.h"

namespace Reelmoor {
namespace {

constexpr float toastSeconds = 2;

} // namespace

void FishNotification::Notify(Fish* fish, bool isNewFish, Action callback)
{
    constexpr float cinematicSeconds = 4, suspenseSeconds = 1.5f, lingerSeconds = 3.5f;
    if (!fish)
        return;
    // A copy, because the object may be back in the pool before the toast and the popup are over.
    const FishInformation record = fish->Information();
    // Rolled once, so that the profile, the inventory panel and the toast all show the same
    // weight.
    const float weight = Random::Range(record.minWeight, record.maxWeight);
    Profile().AddFishWeight(record.type, weight);
    UI().inventoryPanel->UpdateNewlyCaughtFish(record.type, weight);
    if (isNewFish)
        NewFishPanel::Owe(record.type);

    const bool isMythic = record.rarity == FishRarity::Mythic;
    // A new mythic fish waits 4 + 1.5 = 5.5 seconds for its toast, and its popup follows at 7.5. A
    // known common one is announced with no delay and removed after 5.5.
    const float delay = (isMythic ? cinematicSeconds : 0) + (isNewFish ? suspenseSeconds : 0);
    announcing = tween::Delay(this, delay, [=, this] {
        ShowCatch(record, weight);
        // For a new species the callback goes to the popup instead, so it is not called here.
        if (!isNewFish)
            callback();
    });
    // The handle now follows the later delay, which keeps IsAnnouncing true until the popup is
    // due.
    if (isNewFish)
        announcing = tween::Delay(this, delay + toastSeconds, [=] {
            ThePlayer().playerFishing->ShowJoystick();
            UI().gameplayPanel->newFishPanel->ShowPanel(callback, record);
        });
    // The cinematic returns a mythic fish itself.
    if (!isMythic)
        tween::Delay(fish, delay + toastSeconds + lingerSeconds, [fish] { fish->Destroy(); });
}

void FishNotification::ShowCatch(const FishInformation& fish, float weight)
{
    const GameConfig& config = Tables().gameConfig;
    const Color color = config.fishRarityColors.at(fish.rarity);
    const std::string what = fmt::format("1 in {} {}", fish.cost, DisplayName(fish.type));
    ShowToast(Kind::Catch, fmt::format("You just caught {}!", Colored(color, what)));
    // Has to come after ShowToast, which sets the outline to the plain ink colour.
    _txtNoti->SetOutlineColor(config.fishRarityOutline.at(fish.rarity));
    detail->SetText(fmt::format("{}   {}", Colored(color, DisplayName(fish.rarity)), FormatNumber::FormatKg(weight)));
    _aura->SetSprite(config.fishAura.at(fish.rarity));
    _aura->SetTint(color);

    const auto& sprites = Tables().SpriteCollection.fishSprites;
    // A missing entry and an empty sprite are treated alike: the icon keeps what it had and a
    // warning is logged.
    if (const auto sprite = sprites.find(fish.type); sprite != sprites.end() && sprite->second)
        _icon2->SetSprite(sprite->second);
    else
        Log::Warning("Failed to set fish sprite for type {}. Ensure fishSprites dictionary is properly initialized.",
                     fish.type);
}

void FishNotification::SellAllFish(float amountFish, float gold)
{
    ShowToast(Kind::Sale, fmt::format("You sell {} for {}", Colored(colors::Cyan, fmt::format("{} Fish", amountFish)),
                                      Colored(colors::Green, fmt::format("{} Gold", gold))));
    _icon->SetSprite(_iconCoin);
    _aura->SetSprite(_auraCoin);
    _aura->SetTint(theme::Gold);
    // Played last, because ShowToast stops any burst still running.
    _coinBurst->Play();
}

void FishNotification::NotifyInventoryFull()
{
    ShowToast(Kind::FullBag, Colored(colors::Red, "Your bag is full!") + " Sell your fish or unlock to get more space");
}

void FishNotification::ShowToast(Kind kind, std::string message)
{
    Show();
    _txtNoti->SetText(std::move(message)).SetOutlineColor(theme::Ink);
    detail->Object().SetActive(kind == Kind::Catch);
    _icon2->Object().SetActive(kind == Kind::Catch);
    _icon->Object().SetActive(kind == Kind::Sale);
    _aura->Object().SetActive(kind != Kind::FullBag);
    fullBag->SetActive(kind == Kind::FullBag);
    _coinBurst->Stop();

    // The icons share this parent, so one tween pops whichever is visible.
    SceneObject& emblem = *fullBag->Parent();
    emblem.SetLocalScale(0.2f);
    tween::Scale(this, emblem, 1, 0.5f).SetEase(Ease::OutBack).InRealTime();
    // Without this the timer of an earlier toast would hide the new one before its two seconds are
    // up.
    hiding.Kill();
    hiding = tween::Delay(this, toastSeconds, [this] { Hide(); });
}

} // namespace Reelmoor
