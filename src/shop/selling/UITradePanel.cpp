/*
 * Sells the whole bag at once, at its plain value or at three times that after a rewarded ad. Both
 * ways run SellBag, which reports to the quests and sells, and then FinishSale, which clears the
 * hand, tracks the sale and plays the sound. Inventory events reach the panel only while it is
 * enabled.
 */
#include "shop/selling/UITradePanel.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "data/events/ProfileEvents.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/FormatNumber.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/quests/ChainQuestManager.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"
#include "shop/hotbar/ItemSelectInGame.h"
#include "shop/selling/UIShowSellFish.h"

namespace Reelmoor {
namespace {

// The preview and the sale share this number, so the sum shown and the sum paid use the same
// multiplier.
constexpr int adMultiplier = 3;

std::string PreviewText(int multiplier)
{
    return fmt::format("<color=#00FF00>+ {}</color>",
                       FormatNumber::FormatNumberInt(Profile().ShowTotalValue(multiplier)));
}

// Returns how many fish that was.
int SellBag(int multiplier)
{
    // Counted before the sale empties the bag. The quest hears of the number of fish, not the
    // money.
    const int count = Profile().GetFishCount();
    if (count > 0)
        Controller().chainQuestManager->ReportAction(ChainQuestType::SellAnyFish, count);
    Profile().SellAllFishWithMultiplier(multiplier);
    return count;
}

} // namespace

void UITradePanel::SellAll()
{
    // An empty bag ends here, with no sound and nothing tracked.
    if (SellBag(1) > 0)
        FinishSale("Trade_User", "Sell_fish");
}

void UITradePanel::RewardBtn()
{
    // Nothing is sold by this call. SellTripled is handed over as the callback, and the bag is
    // counted when that runs.
    AdManager::Instance()->Show(AdsType::Rewarded, {this, &UITradePanel::SellTripled}, "buy_x3");
}

void UITradePanel::Close()
{
    UI().showSellFishPanel->CloseShop(*this);
}

void UITradePanel::OnEnable()
{
    EventManager::Instance().AddListener(this, &UITradePanel::OnFishInventoryUpdated);
    EventManager::Instance().AddListener(this, &UITradePanel::OnFishSold);
}

void UITradePanel::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void UITradePanel::OnInAnimationStart()
{
    UpdateFishInventoryDisplay();
    value->SetText(PreviewText(1));
    value3->SetText(PreviewText(adMultiplier));
}

void UITradePanel::UpdateFishInventoryDisplay()
{
    RebuildGrid();
    const bool hasFish = !Profile().GetFishInventory().empty();
    btnSell->SetActive(hasFish);
    btnSell3->SetActive(hasFish);
    noFishText->SetActive(!hasFish);
}

void UITradePanel::OnFishSold(const FishInventoryUpdatedEvent& event)
{
    // While fish remain in the bag, the one in hand is left alone.
    if (event.Inventory.empty())
        UI().gameplayPanel->DropHeldFish();
}

void UITradePanel::SellTripled()
{
    SellBag(adMultiplier);
    FinishSale("sell_al_x3", "Sell_fish_rewarded");
}

void UITradePanel::FinishSale(const std::string& analyticsEvent, const std::string& counter)
{
    UI().gameplayPanel->DropHeldFish();
    // Raised before it is sent, so the number includes this sale. Plain and tripled sales share
    // the one count.
    TrackingManager::TrackEvent(analyticsEvent, counter, ++totalSell);
    PlaySound(MusicSoundType::sell);
}

} // namespace Reelmoor
