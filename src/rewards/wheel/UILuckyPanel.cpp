/*
 * Runs the wheel from payment to prize, and keeps a record of what is still owed so that a broken
 * run can be finished. Spin takes the price and starts DoSpin, which for each spin draws a cell,
 * turns the wheel to it, pays the prize and then shows the cell refilled. The record is replaced
 * at each draw and each payment. PlayOut settles a leftover record with the same Award, but
 * without turning or toasts.
 */
#include "rewards/wheel/UILuckyPanel.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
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

namespace {

// The longest run that a record may hold. It equals the larger spin button, so a longer run would
// need it raised too.
constexpr int mostSpins = 10;

const std::vector<RawLuckySpinData>& Table()
{
    return Tables().RawLuckySpinData.rawLuckySpinDatas;
}

} // namespace

// Gems that were won land after their spin has ended.
void UILuckyPanel::Awake()
{
    EventManager::Instance().AddListener<GemEvent>(this, [this] { TintPrices(); });
    PendingGrants::Define(owedKind, {.isSound =
                                         [](const OwedGrant& run) {
                                             // The item is a row of Table(), or -1 when no cell
                                             // had been drawn. The upper bound matters because
                                             // PlayOut indexes the table with it.
                                             return run.amount > 0 && run.amount <= mostSpins && run.item >= -1 &&
                                                    run.item < std::ssize(Table());
                                         },
                                     .pay = [this](const OwedGrant& run) { PlayOut(run); }});
}

void UILuckyPanel::SetInfo()
{
    Show();
    UpdateUI();
    // Loaded before UpdateSession, which reads the cells and the jackpot from the session.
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
    // Payment is tested last because it takes the gems: a press during a run or on an empty wheel
    // costs nothing.
    if (isSpinning || session.Items().empty() || !TakePayment(times))
        return;
    Profile().Save();
    isSpinning = true;
    spinsLeft = times;
    // Owed with the payment: the spins that a kill cuts short are played out at the next start.
    owing = PendingGrants::Owe({.kind = owedKind, .amount = spinsLeft, .item = -1});
    SetInteractable(false);
    PlayClick();
    runRoutine = StartRoutine(DoSpin());
}

bool UILuckyPanel::TakePayment(int times)
{
    // The free spin covers a single spin only; ten are charged even while one is free.
    if (times == 1 && Profile().CanFreeSpin()) {
        Profile().UseFreeSpin();
        return true;
    }
    const int cost = times == 1 ? spin1Cost : spin10Cost;
    // CheckGem takes the change and not the price, so a cost of 100 is asked as -100.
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
        // The result is settled before the wheel moves; the turn only shows it.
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
    UpdateUI();
    isSpinning = false;
    SetInteractable(true);
}

// The run as the save owes it, from the drawn cell on.
void UILuckyPanel::DrawNext()
{
    // The drawn spin leaves the count here but is still owed, hence the + 1 below: after the first
    // draw of ten, spinsLeft is 9 and the record says 10.
    --spinsLeft;
    drawn = session.RollWeightedItem();
    const std::vector<int> rows = Profile().GetCurrentLuckySpinSessionIndices();
    // The old record goes before the new one is made, so that the run is not owed twice. The cell
    // is stored as its table row, which PlayOut can look up again.
    owing.withdraw();
    owing = PendingGrants::Owe(
        {.kind = owedKind, .amount = spinsLeft + 1, .item = *drawn < std::ssize(rows) ? rows[*drawn] : -1});
}

bool UILuckyPanel::PayDrawn()
{
    won = std::exchange(drawn, std::nullopt);
    // Read before Renew, which gives the cell its next prize.
    const RawLuckySpinData winner = session.Items().at(*won);
    ShowToastReward(winner);
    owing.withdraw();
    const bool isJackpot = Award(winner);
    // The cell's next prize, and after the jackpot a new count, are committed with the prize; they show later.
    session.Renew(*won);
    // The jackpot drops the spins that remain: this ends DoSpin's loop and keeps a new record from
    // being made below.
    if (isJackpot)
        spinsLeft = 0;
    if (spinsLeft > 0)
        owing = PendingGrants::Owe({.kind = owedKind, .amount = spinsLeft, .item = -1});
    return isJackpot;
}

bool UILuckyPanel::Award(const RawLuckySpinData& prize)
{
    GiveReward(prize);
    Profile().IncrementSpinCount();
    if (prize.Slot != jackpotSlot)
        return false;
    Log::Info("JACKPOT! Resetting Session...");
    return true;
}

// A run that an earlier game left unfinished, played out on the spot.
void UILuckyPanel::PlayOut(const OwedGrant& run)
{
    session.Load();
    int spins = run.amount;
    std::optional<int> cell;
    if (run.item >= 0) {
        const std::vector<int> rows = Profile().GetCurrentLuckySpinSessionIndices();
        // The row may have left the wheel since it was drawn. Its prize is still paid from the
        // table, and then no cell is renewed.
        const auto onWheel = std::ranges::find(rows, run.item);
        cell = onWheel != rows.end() ? std::optional(int(onWheel - rows.begin())) : std::nullopt;
        // The drawn cell is one of the owed spins: a record of 4 with a row pays that row and
        // rolls 3 more.
        --spins;
        if (Award(Table()[std::size_t(run.item)]))
            spins = 0;
        if (cell)
            session.Renew(*cell);
    }
    while (spins-- > 0) {
        const int next = session.RollWeightedItem();
        const bool isJackpot = Award(session.Items().at(next));
        session.Renew(next);
        if (isJackpot)
            break;
    }
    UpdateSession();
}

void UILuckyPanel::RenewWon()
{
    const int index = *std::exchange(won, std::nullopt);
    // The new prize is set before the cell pops, so it is what grows into view. This needs
    // PayDrawn to have filled won.
    UpdateSession();
    PopCell(index);
}

void UILuckyPanel::GiveReward(const RawLuckySpinData& item)
{
    prizes::Grant(item, prizes::Source::Wheel);
}

} // namespace Reelmoor
