/*
 * Shows what the run has decided: the turning wheel, the toast, the prices, the free spin's
 * countdown and the session's prizes. Nothing here draws a cell or pays; the methods read the
 * profile and the session and write to the widgets. UpdateUI covers what depends on gems and the
 * free spin, UpdateSession what depends on the cells and the spin count. DoSpin waits on the turn
 * and on the toast's timer, so their lengths set the pace of a run.
 */
#include "rewards/wheel/UILuckyPanel.h"

#include "data/PlayerProfile.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleImage.h"
#include "gameplay/sound/SoundManager.h"
#include "rewards/prizes/Prizes.h"
#include "rewards/prizes/Ticker.h"
#include "rewards/wheel/ItemLuckyInfo.h"
#include "rewards/wheel/ItemOnSpin.h"
#include "shop/cards/CardText.h"

namespace Reelmoor {

Routine UILuckyPanel::AnimateSpinToSlot(int targetIndex)
{
    constexpr float fiveTurns = 1800;
    // Drops the whole turns of the last spin without a visible jump. With eight slots and no
    // offset, cell 1 stops at 45 - 1800 = -1755, and the next spin starts from -315, which looks
    // the same. Starting from -1755 would leave hardly any way to go.
    const float from = std::fmod(wheelAngle, 360.f);
    // The pointer gets its position in cells, the unit that TurnTo uses as well.
    pointer->Rest((from - visualOffset) / cellDegrees);
    turning = tween::Value(this, from, RestingAngle(targetIndex) - fiveTurns, spinDuration, [this](float degrees) {
                  TurnTo(degrees);
              }).SetEase(spinEase);
    co_await Until([this] { return !turning.IsActive(); });
}

float UILuckyPanel::RestingAngle(int index) const
{
    // The face turns against the order of its cells to bring one to the top: with eight slots,
    // cell 2 rests at 90 degrees past the offset, or at -90 when the cells run the other way.
    return visualOffset + cellDegrees * float(isReverseDirection ? -index : index);
}

void UILuckyPanel::TurnTo(float degrees)
{
    wheelAngle = degrees;
    spinRect->Object().SetLocalEulerAngles({0, 0, degrees});
    // A hidden wheel goes on turning, but the pointer does not follow it.
    if (IsVisible())
        pointer->Follow((degrees - visualOffset) / cellDegrees);
}

void UILuckyPanel::PopCell(int index)
{
    SceneObject& cell = itemOnSpin.at(index)->Object();
    // An earlier pop may still be running and would fight over the scale.
    tween::Kill(cell);
    cell.SetLocalScale(0);
    tween::Scale(this, cell, 1, 0.35f).SetEase(Ease::OutBack);
}

void UILuckyPanel::ShowToastReward(const RawLuckySpinData& item)
{
    constexpr float toastSeconds = 1;
    const bool isJackpot = item.Slot == jackpotSlot;
    PlaySound(isJackpot ? MusicSoundType::NewFish : MusicSoundType::sell);
    sparkles->Play();
    if (isJackpot)
        confetti->Play();
    // Sound and particles have already played, so they do not depend on the toast. Without one the
    // timer never starts, and DoSpin does not wait for it.
    if (!toastObj)
        return;

    const std::string name = ItemLuckyInfo::GetFormattedName(item);
    toastTxt->SetText(prizes::IsCurrency(item) ? fmt::format("You got {} {}!", item.ValueGift, name)
                                               : fmt::format("You got a new {}!", name));
    toastIcon->SetSprite(GetItemSprite(item));
    toastObj->SetActive(true);
    toastObj->SetLocalScale(0.5f);
    // The old timer would otherwise hide the new toast too early.
    toastTimer.Kill();
    toastTimer = tween::Sequence(this)
                     .AppendInterval(toastSeconds)
                     .Join(tween::Scale(this, *toastObj, 1, 0.2f).SetEase(Ease::OutBack))
                     .OnComplete([this] { toastObj->SetActive(false); });
}

void UILuckyPanel::SetInteractable(bool interactable)
{
    // The odds button is left out, so the odds can be read during a run.
    for (const Ref<Button>& button : {spin1Btn, spin10Btn, closeBtn})
        button->SetInteractable(interactable);
}

void UILuckyPanel::UpdateUI()
{
    TintPrices();
    // The countdown is needed only while no spin is free. The check for a running routine keeps
    // repeated openings from starting a second one.
    if (ShowFreeSpin())
        cooldownRoutine.Stop();
    else if (!cooldownRoutine.IsRunning())
        cooldownRoutine = StartRoutine(UpdateFreeCooldown());
}

void UILuckyPanel::TintPrices()
{
    TintPrice(*spin1Price, Profile().CheckGem(-spin1Cost));
    TintPrice(*spin10Price, Profile().CheckGem(-spin10Cost));
}

// Returns whether it is free.
bool UILuckyPanel::ShowFreeSpin()
{
    const bool isFree = Profile().CanFreeSpin();
    freeTxt->SetActive(isFree);
    spin1timeobj->SetActive(!isFree);
    textCountDownFreeTime->Object().SetActive(!isFree);
    textCountDownFreeTime->SetText(FormatTime(Profile().GetFreeSpinCooldown()));
    return isFree;
}

Routine UILuckyPanel::UpdateFreeCooldown()
{
    // The condition does the work: each pass redraws the countdown, and the loop ends once a spin
    // is free.
    while (!ShowFreeSpin())
        co_await Seconds(1);
}

std::string UILuckyPanel::FormatTime(std::chrono::microseconds time)
{
    const std::chrono::hh_mm_ss parts(time);
    // Seconds are dropped from an hour up: 7530 seconds give 2h 5m, while 330 give 5m 30s.
    if (parts.hours().count() > 0)
        return fmt::format("Free in :{}h {}m", parts.hours().count(), parts.minutes().count());
    return fmt::format("{}m {}s", parts.minutes().count(), parts.seconds().count());
}

Sprite UILuckyPanel::GetItemSprite(const RawLuckySpinData& data)
{
    return ItemOnSpin::GetItemSprite(data);
}

void UILuckyPanel::UpdateSession()
{
    UpdateSpinDisplay();
    UpdatePrizeDisplay();
    UpdateProgressBar();
    UpdateInfoText();
}

void UILuckyPanel::UpdateSpinDisplay()
{
    for (std::size_t i = 0; i < std::min(itemOnSpin.size(), session.Items().size()); ++i)
        itemOnSpin[i]->SetInfo(session.Items()[i]);
}

void UILuckyPanel::UpdatePrizeDisplay()
{
    if (!ItemPrize)
        return;
    const RawLuckySpinData* jackpot = session.Jackpot();
    if (!jackpot) {
        ItemPrize->Object().SetActive(false);
    } else if (const Sprite icon = GetItemSprite(*jackpot)) {
        // Reached only with a usable sprite; a jackpot without one leaves the picture as it was.
        ItemPrize->SetSprite(icon);
        ItemPrize->Object().SetActive(true);
    }
}

void UILuckyPanel::UpdateProgressBar()
{
    constexpr float fillSeconds = 0.5f;
    const int count = Profile().LuckySpinCount(), threshold = Profile().GetSlot4MinCount();
    tween::Kill(*fillCount);
    // 15 spins of 60 fill a quarter. From the threshold on the bar is full, which also avoids
    // dividing by a threshold of 0.
    tween::Fill(this, *fillCount, count < threshold ? float(count) / float(threshold) : 1, fillSeconds);
    textCountDownSpinleft->SetText(fmt::format("{}/{}", count, threshold));
}

void UILuckyPanel::UpdateInfoText()
{
    if (!textInfo)
        return;
    const RawLuckySpinData* jackpot = session.Jackpot();
    // The plain name is used because the red tag already colours it.
    textInfo->SetText(fmt::format("<color=#00E0DF>{}</color> Spin for guaranteed\n<color=red>{}</color>",
                                  Profile().GetRemainingSpinsForSlot4(),
                                  jackpot ? ItemLuckyInfo::GetReadableName(*jackpot) : "Prize"));
}

} // namespace Reelmoor
