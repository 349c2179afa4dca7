/*
 * Shows the player's gold and gems, and punches a counter when its event arrives. Start writes the
 * first amounts straight from the profile, without a punch, and saves the tints that later punches
 * return to.
 */
#include "gameplay/hud/MoneyPanel.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "data/events/ProfileEvents.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "gameplay/hud/FormatNumber.h"

namespace Reelmoor {

void MoneyPanel::OnEnable()
{
    EventManager& events = EventManager::Instance();
    // The resting colour is read when the event comes, so Start may fill it in after this listener
    // is added.
    events.AddListener<GoldEvent>(this, [this](const GoldEvent& e) { Punch(*_txtGold, e.Gold, _defaultGoldColor); });
    events.AddListener<GemEvent>(this, [this](const GemEvent& e) { Punch(*_txtGem, e.Gem, _defaultGemColor); });
}

void MoneyPanel::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void MoneyPanel::Start()
{
    _txtGold->SetText(FormatNumber::FormatNumberInt(Profile().Gold));
    _txtGem->SetText(FormatNumber::FormatNumberInt(Profile().Gem));
    _defaultGoldColor = _txtGold->Tint();
    _defaultGemColor = _txtGem->Tint();
}

void MoneyPanel::Punch(Label& label, int amount, Color restingColor)
{
    constexpr float swellSeconds = 0.3f, flashSeconds = 0.05f;
    label.SetText(FormatNumber::FormatNumberInt(amount));
    tween::Complete(label);
    // Each Join runs beside the Append before it: growth and green start at 0 s, shrinking and the
    // resting colour at 0.3 s, and all ends at 0.6 s.
    tween::Sequence(this)
        .Append(tween::Scale(this, label.Object(), 1.2f, swellSeconds).SetEase(Ease::OutBack))
        .Join(tween::Tint(this, label, colors::Green, flashSeconds))
        .Append(tween::Scale(this, label.Object(), 1, swellSeconds).SetEase(Ease::InBack))
        .Join(tween::Tint(this, label, restingColor, flashSeconds));
}

} // namespace Reelmoor
