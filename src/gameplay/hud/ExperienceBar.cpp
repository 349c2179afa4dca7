/*
 * Draws level and experience, and raises the level once the drawn experience reaches the maximum.
 * An ExpEvent starts a tween towards the event's total; at its end FinishFilling compares the two
 * and calls LevelUp, which saves the profile and signals the followers. A follower fills from the
 * same events but does not raise the level: it reads the profile again when its leader does.
 */
#include "gameplay/hud/ExperienceBar.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/ProfileEvents.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/camera/CameraFishLegend.h"
#include "rewards/levelup/UILevelUp.h"

namespace Reelmoor {

const RawLevelMonney* ExperienceBar::GetLevelData(int currentLevel)
{
    const auto& rows = Tables().RawPlayerData.rawLevelMonneys;
    const auto row = std::ranges::find(rows, currentLevel, &RawLevelMonney::level);
    return row != rows.end() ? &*row : nullptr;
}

void ExperienceBar::Follow(ExperienceBar& leader)
{
    isFollower = true;
    leader.onLevelUp.Add(this, [this] { ShowProfile(); });
}

void ExperienceBar::OnEnable()
{
    // Its listeners were removed while it was disabled, so it may have missed gains.
    if (isFollower)
        ShowProfile();
    EventManager::Instance().AddListener(this, &ExperienceBar::OnChangeExperience);
}

void ExperienceBar::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

// A game that ended while the bar was filling left a full bar behind.
void ExperienceBar::Start()
{
    ShowProfile();
    FinishFilling();
}

void ExperienceBar::ShowProfile()
{
    filling.Kill();
    level = Profile().Level;
    maxExperience = Profile().GetMaxExperienceForLevel(level);
    levelText->SetText(std::to_string(level));
    Draw(float(Profile().Exp));
}

void ExperienceBar::OnChangeExperience(const ExpEvent& event)
{
    constexpr float delaySeconds = 0.1f, fillSeconds = 0.5f;
    Log::Info("ExpEvent received: Exp = {}, Current Level = {}", event.Exp, level);
    if (level >= LastLevel)
        return;
    // A later gain takes over from an earlier one, so that one crossing raises the level once.
    filling.Kill();
    // Starts from the value as drawn, so a gain that interrupts another shows no jump.
    filling = tween::Value(this, experience, float(event.Exp), fillSeconds, [this](float value) { Draw(value); })
                  .SetEase(Ease::InOutQuad)
                  .SetDelay(delaySeconds)
                  .OnComplete([this] { FinishFilling(); });
}

void ExperienceBar::FinishFilling()
{
    constexpr float popupDelay = 0.8f;
    // A maximum of 0 would count as full with no experience at all, so it never raises the level.
    if (isFollower || level >= LastLevel || maxExperience <= 0 || experience < float(maxExperience))
        return;
    LevelUp();
    tween::Delay(this, popupDelay + Controller().cameraFishLegend->SecondsLeft(), [] { UI().levelUpPanel->SetInfo(); });
}

void ExperienceBar::LevelUp()
{
    PlayerProfile& profile = Profile();
    profile.Level = ++level;
    profile.MaxExp = maxExperience = profile.GetMaxExperienceForLevel(level);
    // What went past the maximum is not carried over: 120 of 100 starts the next level at 0.
    profile.Exp = 0;
    // The level and the choice it earns are committed together.
    UI().levelUpPanel->Earn();
    profile.Save();
    levelText->SetText(std::to_string(level));
    Draw(0);
    tween::PunchScale(this, levelText->Object(), Vec3(0.8f), 0.6f, 4);
    // Comes last, because followers read the new level from the profile.
    onLevelUp();
}

void ExperienceBar::Draw(float value)
{
    // Kept unclamped: 120 of 100 is drawn as 100/100, but FinishFilling still compares 120.
    experience = value;
    if (level >= LastLevel) {
        fillExp->SetFillAmount(1);
        expText->SetText("MAX");
    } else if (maxExperience > 0) {
        const float shown = std::min(value, float(maxExperience));
        fillExp->SetFillAmount(shown / float(maxExperience));
        expText->SetText(fmt::format("{:.0f}/{}", shown, maxExperience));
    }
}

} // namespace Reelmoor
