/*
 * Fills the HUD strip from a quest row. SetInforChainQuest writes the reward, title and icon, then
 * hands the count to UpdateProgress, which can also be called alone while the quest stays the
 * same. Both may end in Nudge, the short swell that draws the eye to a change.
 */
#include "progression/quests/LeftBar.h"

#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/dialogue/NpcName.h"

namespace Reelmoor {
namespace {

Sprite TaskIcon(const RawChainQuest& quest)
{
    switch (quest.ChainQuestType) {
    case ChainQuestType::CatchFishType: return IconOf(quest.FishType);
    case ChainQuestType::MoveToPos: return "icons/pin";
    case ChainQuestType::TalkToNpc: return PortraitOf(quest.QuestNpc);
    case ChainQuestType::SellAnyFish: return "icons/coins";
    case ChainQuestType::BuyRod: return "icons/rod";
    case ChainQuestType::CatchAnyFish:
    case ChainQuestType::CatchFishRarity: break;
    }
    return "icons/fish";
}

} // namespace

void LeftBar::SetInforChainQuest(const RawChainQuest* questData, int progress)
{
    if (!questData)
        return Log::Error("questData is null");
    data = questData;
    if (data->RewardType == RewardType::Gold || data->RewardType == RewardType::Diamond) {
        txtReward->SetText(std::to_string(data->RewardQuantity));
        const auto& sprites = Tables().SpriteCollection.rewardSprites;
        if (const auto sprite = sprites.find(data->RewardType); sprite != sprites.end())
            iconReward->SetSprite(sprite->second);
    }
    txtDetail->SetText(data->QuestTitle);
    iconTask->SetSprite(TaskIcon(*data));
    UpdateProgress(progress, data->TargetQty);
    Nudge();
}

void LeftBar::UpdateProgress(int progress, int target)
{
    // The exchange stores the new count and yields the old one, so only a rise nudges: going from
    // 2 to 3 does, while a reset from 3 to 0 does not.
    if (std::exchange(currentProgress, progress) < progress)
        Nudge();
    txtProgress->SetText(fmt::format("{}/{}", progress, target));
    // A target of 0 is divided as 1, which avoids a division by zero. With 3 of 4 the bar fills to
    // 0.75.
    progressFill->SetFillAmount(Clamp01(float(progress) / float(std::max(target, 1))));
    tick->SetActive(progress >= target);
}

void LeftBar::ShowChainQuestPanel()
{
    Object().SetActive(true);
}

void LeftBar::HideChainQuestPanel()
{
    Object().SetActive(false);
}

void LeftBar::Nudge()
{
    constexpr float swell = 0.08f, seconds = 0.45f;
    constexpr int swings = 5;
    // A new quest can nudge twice in a row, so a running punch is finished first and the swells do
    // not add up.
    tween::Complete(Object());
    tween::PunchScale(this, Object(), Vec3(swell), seconds, swings);
}

} // namespace Reelmoor
