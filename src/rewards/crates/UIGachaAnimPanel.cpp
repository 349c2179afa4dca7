/*
 * Rolls a crate: draws the winner, records it as owed, slides a strip of cells until the winner is
 * under the centre zone, then shows it and pays it out. OpenCrate prepares everything and starts a
 * delay, StartRollAnimation runs the slide, and either its end or Skip leads to FinishRoll. The
 * content's x position drives the cell scales and the marker, so each move goes through SlideTo.
 * The payout goes through PendingGrants, whose handlers are defined in Awake.
 */
#include "rewards/crates/UIGachaAnimPanel.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/events/RewardEvents.h"
#include "engine/storage/PendingGrants.h"
#include "engine/storage/Record.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "gameplay/sound/SoundManager.h"
#include "rewards/crates/CrateItemGacha.h"
#include "rewards/crates/Crates.h"
#include "rewards/prizes/Prizes.h"
#include "rewards/prizes/Ticker.h"

namespace Reelmoor {
namespace {

constexpr float winnerSeconds = 2.5f, popSeconds = 0.45f;

void SetShown(Ref<SceneObject> effect, bool shown)
{
    if (effect)
        effect->SetActive(shown);
}

} // namespace

// Ties the grants added by OpenCrate to the handlers defined in Awake.
const std::string UIGachaAnimPanel::owedKind = "crate";

// An owed prize names its crate and its row there, so that a damaged save can only ever pay a real prize.
void UIGachaAnimPanel::Awake()
{
    // Gives no row for an unknown crate number or a row index outside that crate's table.
    const auto rowOf = [](const OwedGrant& owed) -> std::optional<RawCrateItem> {
        const auto crate = EnumFromInt<CrateType>(owed.amount);
        if (!crate)
            return {};
        const std::vector<RawCrateItem> rows = Tables().crateDataManager.GetData(*crate);
        return owed.item >= 0 && owed.item < std::ssize(rows) ? std::optional(rows[std::size_t(owed.item)])
                                                              : std::nullopt;
    };
    // Paying dereferences the row without a test, so it relies on the grant having passed isSound.
    PendingGrants::Define(owedKind, {.isSound = [rowOf](const OwedGrant& owed) { return rowOf(owed).has_value(); },
                                     .pay = [this, rowOf](const OwedGrant& owed) { GiveReward(*rowOf(owed)); }});
}

void UIGachaAnimPanel::OpenCrate(CrateType crateType)
{
    grant(); // a roll that is cut short still pays
    CrateNameType->SetText(crateType == CrateType::CosmicCrate ? "COSMIC CRATE" : "LUXURY CRATE");
    crateIcon->SetSprite(IconOf(crateType));
    currentCrateType = crateType;
    // The crate type is set above and the strip put back at zero here, because PrepareGachaItems
    // reads both.
    ResetUIState();
    PrepareGachaItems();
    // The prize is owed before the panel appears. The row index is stored rather than the prize,
    // so pendingWinner must already be drawn.
    grant = PendingGrants::Add({.kind = owedKind, .amount = int(crateType), .item = RowOf(pendingWinner)});
    Show();
    PlaySound(MusicSoundType::go);
    delay = tween::Delay(this, delayBeforeRoll, [this] { StartRollAnimation(); }).SetId("StartRollDelay");
}

void UIGachaAnimPanel::ResetUIState()
{
    isRolling = false;
    contentTween.Kill();
    // This handle serves both the wait before the roll and the closing of the winner, so killing
    // it stops whichever is left over from an earlier crate.
    delay.Kill();
    skipButton->Object().SetActive(false);
    realItem->Object().SetActive(false);
    SetShown(ParticleLine, false);
    SetShown(ParticleBoxOpen, false);
    track->SetActive(true);
    contentRect->SetAnchoredPosition({});
}

void UIGachaAnimPanel::PrepareGachaItems()
{
    const std::vector<RawCrateItem> rows = Tables().crateDataManager.GetData(currentCrateType);
    const std::vector<RawCrateItem> missing = MissingPrizes(currentCrateType);
    // Draws from the missing prizes, or from the whole table when none is missing. value() throws
    // if the draw yields nothing, as there would be no prize to show.
    pendingWinner = RollWeightedItem(missing.empty() ? rows : missing).value();
    for (int i = 0; CrateItemGacha * cell : crateItemGachas) {
        // Counting from zero, the default index 14 is the fifteenth cell. The others are filled
        // from the full table, owned prizes included.
        const bool isWinner = i++ == winnerIndex;
        cell->Object().SetActive(true);
        cell->Object().SetLocalScale(scaleDefault);
        cell->SetInfo(isWinner ? pendingWinner : Random::Pick(rows), isWinner);
    }
    // The cells need their places before the scales are worked out from their positions.
    layoutGroup->Rebuild();
    CalculateTargetPosition();
    UpdateItemScales();
    marker->Rest(CellsToGo());
}

int UIGachaAnimPanel::RowOf(const RawCrateItem& prize) const
{
    const std::vector<RawCrateItem> rows = Tables().crateDataManager.GetData(currentCrateType);
    // Rows are compared by their JSON form, and the first equal one counts. If none matched, the
    // result would be the row count, which the check in Awake rejects.
    const auto row = std::ranges::find(rows, ToJson(prize), [](const RawCrateItem& each) { return ToJson(each); });
    return int(row - rows.begin());
}

std::optional<RawCrateItem> UIGachaAnimPanel::RollWeightedItem(const std::vector<RawCrateItem>& items)
{
    return prizes::Draw(items);
}

float UIGachaAnimPanel::CellPitch() const
{
    // The distance between neighbouring cells' left edges: 276 + 104 = 380 with the layout's
    // sizes.
    return crateItemGachas.front()->rectTransform->Size().x + layoutGroup->spacing;
}

float UIGachaAnimPanel::CellsToGo() const
{
    // Falls to zero as the content reaches its target: from 0 towards -4180 at a pitch of 380
    // there are 11 cells to go.
    return (contentRect->AnchoredPosition().x - targetXPosition) / CellPitch();
}

// In canvas units rather than pixels, so that the zones reach as far on every screen.
float UIGachaAnimPanel::TrackX(const RectTransform& rect) const
{
    return contentRect->Parent()->ScreenToLocal(Vec2(rect.Object().Position())).x;
}

void UIGachaAnimPanel::CalculateTargetPosition()
{
    const float halfCell = crateItemGachas.front()->rectTransform->Size().x / 2;
    // The content position that puts the winner's middle on the centre zone. With that zone at 0,
    // a half cell of 138, a pitch of 380 and a left padding of -1278, it is 0 - (138 + 380 * 14 -
    // 1278) = -4180.
    targetXPosition = TrackX(*centerZone) - (halfCell + CellPitch() * float(winnerIndex) + layoutGroup->padding.left);
}

void UIGachaAnimPanel::StartRollAnimation()
{
    // A second call during a roll does nothing.
    if (std::exchange(isRolling, true))
        return;
    SetShown(ParticleLine, true);
    skipButton->Object().SetActive(true);
    contentTween = tween::Value(this, 0.f, targetXPosition, rollDuration, [this](float x) { SlideTo(x); });
    contentTween.SetEase(easeType).OnComplete([this] { FinishRoll(); });
}

void UIGachaAnimPanel::Skip()
{
    // Ignored before the slide starts and after it ends, so a late tap cannot finish the roll
    // twice.
    if (!isRolling)
        return;
    // Killed first, so that the tween does not go on moving the strip or finish the roll by
    // itself.
    contentTween.Kill();
    SlideTo(targetXPosition);
    FinishRoll();
}

void UIGachaAnimPanel::SlideTo(float x)
{
    contentRect->SetAnchoredPosition({x, contentRect->AnchoredPosition().y});
    UpdateItemScales();
    marker->Follow(CellsToGo());
}

void UIGachaAnimPanel::UpdateItemScales()
{
    for (const Ref<CrateItemGacha>& cell : crateItemGachas) {
        if (!cell->Object().IsActive())
            continue;
        const auto scaleIn = [&, x = TrackX(*cell->rectTransform)](const RectTransform& zone, float peak) {
            return CalculateSmoothScale(x, TrackX(zone), zone.Size().x / 2 * scaleRangeMultiplier, peak);
        };
        // The largest of the zones' scales wins, so overlapping zones do not multiply each other.
        cell->Object().SetLocalScale(std::max({scaleDefault, scaleIn(*leftZone, scaleSide),
                                               scaleIn(*centerZone, scaleCenter), scaleIn(*rightZone, scaleSide)}));
    }
}

float UIGachaAnimPanel::CalculateSmoothScale(float itemPos, float zonePos, float range, float targetMaxScale) const
{
    const float distance = std::abs(itemPos - zonePos);
    // This also catches a range of zero before the division below.
    if (distance >= range)
        return scaleDefault;
    // Half a cosine wave, with no jump at the edge: for a peak of 1.4 and a default of 1, the
    // scale is 1.4 at the zone, 1.2 at half the range and 1 at its end.
    return Lerp(scaleDefault, targetMaxScale, (std::cos(Pi * distance / range) + 1) / 2);
}

void UIGachaAnimPanel::FinishRoll()
{
    isRolling = false;
    skipButton->Object().SetActive(false);
    for (const Ref<CrateItemGacha>& cell : crateItemGachas)
        cell->Object().SetActive(false);
    track->SetActive(false);
    SetShown(ParticleLine, false);
    SetShown(ParticleBoxOpen, true);

    SceneObject& winner = realItem->Object();
    // Passing true keeps the owned mark off the winner.
    realItem->SetInfo(pendingWinner, true);
    winner.SetActive(true);
    winner.SetLocalScale(scaleCenter);
    tween::PunchScale(this, winner, Vec3(0.25f), popSeconds, 4, 0.3f);
    PlaySound(MusicSoundType::NewFish);

    delay = tween::Delay(this, winnerSeconds, [this] { Hide(); });
    // The payout comes once the winner is already on show.
    grant();
}

void UIGachaAnimPanel::GiveReward(const RawCrateItem& item)
{
    // Granted before the event, because its listeners check ownership again.
    prizes::Grant(item, prizes::Source::Crate);
    Raise(CrateItemOwnedEvent{});
}

} // namespace Reelmoor
