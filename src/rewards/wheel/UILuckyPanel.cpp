#include "rewards/wheel/UILuckyPanel.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "data/events/ProfileEvents.h"
#include "engine/base/Log.h"
#include "engine/storage/PendingGrants.h"
#include "gameplay/UIManager.h"
#include "gameplay/sound/SoundManager.h"
#include "rewards/prizes/Prizes.h"
#include "rewards/wheel/ItemInfoPanel.h"
#include "shop/cards/CardText.h"

namespace Reelmoor {

// Gems that were won land after their spin has ended.
void UILuckyPanel::Awake()
{
    EventManager::Instance().AddListener<GemEvent>(this, [this] { TintPrices(); });
}

void UILuckyPanel::SetInfo()
{
    Show();
    UpdateUI();
    session.Load();
    UpdateSession();
}

void UILuckyPanel::Close()
{
    Hide();
    UI().itemInfoPanel->Hide();
}

void UILuckyPanel::ToggleItemInfoPanel()
{
    ItemInfoPanel& odds = *UI().itemInfoPanel;
    if (odds.IsVisible())
        odds.Hide();
    else
        odds.SetInfo(session.Items());
    PlayClick();
}

void UILuckyPanel::Spin(int times)
{
    if (isSpinning || session.Items().empty() || !TakePayment(times))
        return;
    isSpinning = true;
    spinsLeft = times;
    settle = PendingGrants::Add({this, &UILuckyPanel::SettleRun});
    SetInteractable(false);
    PlayClick();
    runRoutine = StartRoutine(DoSpin());
}

bool UILuckyPanel::TakePayment(int times)
{
    if (times == 1 && Profile().CanFreeSpin()) {
        Profile().UseFreeSpin();
        return true;
    }
    const int cost = times == 1 ? spin1Cost : spin10Cost;
    if (!Profile().CheckGem(-cost)) {
        RefusePrice(times == 1 ? *spin1Price : *spin10Price);
        return false;
    }
    Profile().ChangeGem(-cost);
    return true;
}

Routine UILuckyPanel::DoSpin()
{
    constexpr float prizeSeconds = 0.2f, jackpotSeconds = 0.5f, restSeconds = 0.5f;
    while (spinsLeft > 0) {
        DrawNext();
        co_await AnimateSpinToSlot(*drawn);
        const bool isJackpot = PayDrawn();
        co_await Seconds(isJackpot ? jackpotSeconds : prizeSeconds);
        // The won cell changes only once its toast has gone, so that the two never disagree.
        co_await Until([this] { return !toastTimer.IsActive(); });
        RenewWon();
        if (!isJackpot)
            co_await Seconds(restSeconds);
    }
    settle();
}

// Ends the run. When the game is left in the middle of one, what remains is played out on the spot.
void UILuckyPanel::SettleRun()
{
    runRoutine.Stop();
    turning.Kill();
    if (won)
        RenewWon();
    while (drawn || spinsLeft > 0) {
        if (!drawn)
            DrawNext();
        TurnTo(RestingAngle(*drawn));
        PayDrawn();
        RenewWon();
    }
    UpdateUI();
    isSpinning = false;
    SetInteractable(true);
}

void UILuckyPanel::DrawNext()
{
    --spinsLeft;
    drawn = session.RollWeightedItem();
}

bool UILuckyPanel::PayDrawn()
{
    won = std::exchange(drawn, std::nullopt);
    const RawLuckySpinData winner = session.Items().at(*won);
    ShowToastReward(winner);
    GiveReward(winner);
    Profile().IncrementSpinCount();
    if (winner.Slot != jackpotSlot)
        return false;
    Log::Info("JACKPOT! Resetting Session...");
    spinsLeft = 0;
    return true;
}

void UILuckyPanel::RenewWon()
{
    const int index = *std::exchange(won, std::nullopt);
    session.Renew(index);
    UpdateSession();
    PopCell(index);
}

void UILuckyPanel::GiveReward(const RawLuckySpinData& item)
{
    prizes::Grant(item, prizes::Source::Wheel);
}

} // namespace Reelmoor
