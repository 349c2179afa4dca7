/*
 * Offers one bonus choice for each level earned and keeps the count of unchosen ones in Prefs, so
 * that they outlast the session. Earn adds a choice, SetInfo opens the panel while any are left,
 * and each choice ends in FinishChoice, which takes one off and hides the panel. When the closing
 * animation ends, SetInfo runs again, so several levels are offered one after another.
 */
#include "rewards/levelup/UILevelUp.h"

#include "data/PlayerProfile.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/UIManager.h"
#include "gameplay/fishing/NewFishPanel.h"
#include "gameplay/hud/ExperienceBar.h"
#include "gameplay/sound/SoundManager.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

namespace Reelmoor {
namespace {

constexpr std::string_view owedKey = "owed_level_choices";
// One for each level after the first: more cannot have been earned, whatever the stored level says.
constexpr int mostChoices = ExperienceBar::LastLevel - 1;

} // namespace

void UILevelUp::Earn()
{
    SetChoicesLeft(choicesLeft + 1);
}

void UILevelUp::SetInfo()
{
    constexpr float retrySeconds = 0.25f;
    if (choicesLeft <= 0)
        return;
    // The species that the same catch found, or that the save still owes, goes first; the two never share the screen.
    if (UI().newFishPanel->IsVisible()) {
        // Tries again every quarter second until the fish panel is gone, and checks the count
        // afresh each time.
        tween::Delay(this, retrySeconds, [this] { SetInfo(); });
        return;
    }
    Show();
}

void UILevelUp::OfferOwed()
{
    const int owed = Prefs::GetInt(owedKey, 0);
    // The key exists only while something is owed, so a stored zero counts as damage, while a
    // missing key is normal.
    if (Prefs::HasKey(owedKey) && (owed <= 0 || owed > mostChoices)) {
        Log::Warning("a damaged count of unchosen level bonuses is dropped");
        Prefs::DeleteKey(owedKey);
        Prefs::Flush();
        return;
    }
    choicesLeft = owed;
    SetInfo();
}

void UILevelUp::OnInAnimationStart()
{
    // Shows the level that this choice belongs to: at level 7 with three choices left, the panel
    // shows 5, then 6, then 7.
    const int levelsStillToCome = std::max(choicesLeft - 1, 0);
    levelText->SetText(std::to_string(std::max(Profile().Level - levelsStillToCome, 1)));
    SetChoicesTakeTouches(false);
    // Measured in real time, so a changed game speed does not alter the wait before the cards
    // respond.
    guard = tween::Delay(this, GuardSeconds, [this] { SetChoicesTakeTouches(true); }).InRealTime();
}

void UILevelUp::OnOutAnimationFinish()
{
    SetInfo();
}

void UILevelUp::SetChoicesTakeTouches(bool take)
{
    for (const Ref<Button>& card : cards)
        card->SetInteractable(take);
    watch->SetInteractable(take);
}

void UILevelUp::GetStrength()
{
    Profile().ChangeStrength(StrengthBonus);
    Log::Info("Strength increased by 1");
    PlayClick();
    FinishChoice();
}

void UILevelUp::GetLucky()
{
    Profile().ChangeLuck(LuckBonus);
    Log::Info("Luck increased by 1");
    PlayClick();
    FinishChoice();
}

void UILevelUp::GetSell()
{
    Profile().ChangeSellFishMultiplier(SaleBonus);
    Log::Info("SellFishMultiplier increased by 0.5%");
    PlayClick();
    FinishChoice();
}

void UILevelUp::OnWatch()
{
    PlayClick();
    // The bonuses are given in the GetAll callback, not by the tap itself.
    AdManager::Instance()->Show(AdsType::Rewarded, {this, &UILevelUp::GetAll}, "reward_collect_all_level_reward");
}

void UILevelUp::GetAll()
{
    ++claimAllCount;
    Profile().ChangeStrength(StrengthBonus);
    Profile().ChangeLuck(LuckBonus);
    Profile().ChangeSellFishMultiplier(SaleBonus);
    Log::Info("All stats increased: Strength +1, Luck +1, SellFishMultiplier +0.5%");
    TrackingManager::TrackEvent("reward_claim_all", "claim_all", std::to_string(claimAllCount));
    // All three bonuses together use up a single choice.
    FinishChoice();
}

// In the frame of the bonus's own save, so that the choice and its bonus are committed together.
void UILevelUp::FinishChoice()
{
    SetChoicesLeft(std::max(choicesLeft - 1, 0));
    Hide();
}

void UILevelUp::SetChoicesLeft(int choices)
{
    choicesLeft = choices;
    // Zero removes the key instead of storing it, as OfferOwed expects.
    if (choices > 0)
        Prefs::SetInt(owedKey, choices);
    else
        Prefs::DeleteKey(owedKey);
    Prefs::Flush();
}

} // namespace Reelmoor
