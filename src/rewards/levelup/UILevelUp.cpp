#include "rewards/levelup/UILevelUp.h"

#include "data/PlayerProfile.h"
#include "engine/ui/Label.h"
#include "gameplay/sound/SoundManager.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

namespace Reelmoor {

void UILevelUp::SetInfo()
{
    ++choicesLeft;
    Show();
}

void UILevelUp::OnInAnimationStart()
{
    const int levelsStillToCome = std::max(choicesLeft - 1, 0);
    levelText->SetText(std::to_string(std::max(Profile().Level - levelsStillToCome, 1)));
}

void UILevelUp::OnOutAnimationFinish()
{
    if (choicesLeft > 0)
        Show();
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
    FinishChoice();
}

void UILevelUp::FinishChoice()
{
    choicesLeft = std::max(choicesLeft - 1, 0);
    Hide();
}

} // namespace Reelmoor
