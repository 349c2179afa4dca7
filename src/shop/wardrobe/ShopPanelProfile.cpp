/*
 * Keeps the profile card in step with the player's data while the panel is enabled. Any change of
 * money, stats or name repaints the whole card through ShowProfile, and a change of outfit goes to
 * ShowWornSets instead.
 */
#include "shop/wardrobe/ShopPanel.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/ProfileEvents.h"
#include "engine/ui/Label.h"
#include "shop/outfits/RenamePlayer.h"

namespace Reelmoor {
namespace {

// Six significant digits hide float noise and drop trailing zeros: 1.1f gives "1.1" and 2.0f gives
// "2".
std::string Decimal(float value)
{
    return fmt::format("{:.6g}", value);
}

} // namespace

void ShopPanel::OnEnable()
{
    auto& events = EventManager::Instance();
    const auto show = [this] { ShowProfile(); };
    events.AddListener<GoldEvent>(this, show);
    events.AddListener<GemEvent>(this, show);
    events.AddListener<luckEvent>(this, show);
    events.AddListener<strengthEvent>(this, show);
    events.AddListener<SellFishMultiplierEvent>(this, show);
    events.AddListener<PlayerNameChangedEvent>(this, show);
    events.AddListener<OutFitChangeEvent>(this, [this] { ShowWornSets(); });
}

void ShopPanel::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void ShopPanel::ShowProfile()
{
    const PlayerProfile& profile = Profile();
    const auto& rod = RowOf(profile.rodType);
    inputName->SetText(profile.PlayerName);
    _txtGold->SetText(std::to_string(profile.Gold));
    gemText->SetText(std::to_string(profile.Gem));
    // Luck and strength are the player's own value plus that of the rod in use.
    luckText->SetText(Decimal(profile.Luck() + float(rod.luck)));
    strengthText->SetText(Decimal(profile.Strength() + float(rod.FishingRodStrength)));
    sellText->SetText(Decimal(profile.sellFishMultiplier));
    // A new balance can change which prices the player can meet.
    ShowAffordable();
}

void ShopPanel::OnChangeNameClicked()
{
    _redNotification->SetActive(false);
    StartRoutine(RenamePlayer());
}

} // namespace Reelmoor
