/*
 * Times the world's treasure chest and finds a place for it. Until the third catch nothing spawns;
 * that catch brings an Epic chest at the player's marked point, and from then on Update spawns
 * random ones around the player. Both ways end in SpawnChestAtPosition, which removes a leftover
 * chest, sets up a pooled one and announces it. A ChestOpenedEvent for the current chest opens it,
 * drops the reference and restarts the timer.
 */
#include "rewards/chests/ChestController.h"

#include "core/events/EventManager.h"
#include "data/events/GameplayEvents.h"
#include "data/events/RewardEvents.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/UIManager.h"
#include "gameplay/player/Player.h"
#include "rewards/chests/ChestItem.h"
#include "rewards/chests/UITreasureChest.h"

namespace Reelmoor {
namespace {

ChestRarity DrawRarity()
{
    // The limits are cumulative: a roll of 30 is Rare, 50 is Epic and 66 is Legendary, so the
    // chances are about 30, 35 and 35 in a hundred.
    constexpr float rareUpTo = 30, epicUpTo = 65;
    const float roll = Random::Range(0, 100);
    return roll <= rareUpTo ? ChestRarity::Rare : roll <= epicUpTo ? ChestRarity::Epic : ChestRarity::Legendary;
}

// From `reach` above the position to as far below it.
std::optional<RayHit> Probe(Vec3 position, float reach, LayerMask mask)
{
    return physics::Raycast(position + axis::Up * reach, -axis::Up, 2 * reach, mask);
}

} // namespace

void ChestController::Start()
{
    playerTransform = ThePlayer().Object();
    firstChestSpawnPoint = ThePlayer().firstChestPos;
}

void ChestController::OnEnable()
{
    // Both listeners are registered under this, which lets OnDisable remove them with one call.
    EventManager::Instance().AddListener<CatchFishEvent>(this, [this] { OnFishCaught(); });
    EventManager::Instance().AddListener(this, &ChestController::OnChestOpened);
}

void ChestController::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void ChestController::Update()
{
    timeSinceLastSpawn += Time::Delta();
    // Time also adds up while the first chest is pending, but OnFishCaught resets it, so a full
    // interval follows that chest.
    if (timeSinceLastSpawn < spawnInterval || isFirstChest)
        return;
    timeSinceLastSpawn = 0;
    SpawnChest();
}

void ChestController::OnFishCaught()
{
    constexpr int catchesForFirstChest = 3;
    if (++fishCaughtCount < catchesForFirstChest || !isFirstChest)
        return;
    // Cleared before the spawn and whatever its outcome: without an Epic row the timed chests
    // still begin.
    isFirstChest = false;
    timeSinceLastSpawn = 0;
    SpawnFirstChest();
}

void ChestController::OnChestOpened(const ChestOpenedEvent& event)
{
    if (!currentChest || event.Chest != currentChest)
        return;
    // The reference is cleared first because OpenChest gives the chest back to the pool; the next
    // spawn must not return it again.
    std::exchange(currentChest, nullptr)->OpenChest();
    timeSinceLastSpawn = 0;
}

void ChestController::SpawnFirstChest()
{
    const auto epic = std::ranges::find(chestData->rawChestInfos, ChestRarity::Epic, &RawChestInfo::ChestRarity);
    if (epic == chestData->rawChestInfos.end())
        return Log::Error("No Epic chest found in chestData!");
    SpawnChestAtPosition(*epic, Hovering(firstChestSpawnPoint->Position()), true);
}

void ChestController::SpawnChest()
{
    const RawChestInfo row = GetRandomChest();
    SpawnChestAtPosition(row, FindValidSpawnPosition(playerTransform->Position(), spawnRadiusMin, spawnRadiusMax),
                         false);
}

void ChestController::SpawnChestAtPosition(const RawChestInfo& chestInfo, Vec3 position, bool isFirst)
{
    // The popup may still be showing the old chest, so it is hidden before that chest goes.
    if (currentChest) {
        UI().treasureChestPanel->Hide();
        ThePool().DestroyChestItem(currentChest);
    }
    currentChest = ThePool().InstantiateChestItem(position);
    currentChest->Initialize(chestInfo, chestData->rawChestInfos);
    // Initialize has already drawn the chest with the flag left from its previous use; this call
    // sets the right one and redraws the ad icon. The event comes last, so listeners meet a
    // finished chest.
    currentChest->SetFirstChest(isFirst);
    Raise(ChestSpawnedEvent{.ChestTransform = currentChest->Object()});
}

RawChestInfo ChestController::GetRandomChest() const
{
    const ChestRarity rarity = DrawRarity();
    // Filters a copy, since the table itself must stay whole. A rarity without rows falls back to
    // the first row, and at() throws if the table is empty.
    std::vector<RawChestInfo> rows = chestData->rawChestInfos;
    std::erase_if(rows, [rarity](const RawChestInfo& row) { return row.ChestRarity != rarity; });
    return rows.empty() ? chestData->rawChestInfos.at(0) : Random::Pick(rows);
}

float ChestController::GetGroundHeight(Vec3 position) const
{
    constexpr float reach = 50;
    const auto hit = Probe(position, reach, groundLayer);
    return hit ? hit->point.y : position.y;
}

bool ChestController::IsValidSpawnPosition(Vec3 position) const
{
    constexpr float clearance = 1, reach = 5;
    // No forbidden area may lie within 1 unit, and there must be ground at most 5 above or below.
    // The second test turns down points for which GetGroundHeight found no ground and returned
    // their own height.
    return !physics::CheckSphere(position, clearance, invalidAreaLayer) && Probe(position, reach, groundLayer);
}

Vec3 ChestController::FindValidSpawnPosition(Vec3 center, float radiusMin, float radiusMax) const
{
    constexpr int mostTries = 30;
    for (int tries = 0; tries < mostTries; ++tries) {
        // Picks a point on a ring around the center: distance 20 at a quarter turn is 20 units
        // along z.
        const float distance = Random::Range(radiusMin, radiusMax), angle = Random::Range(0, 2 * Pi);
        const Vec3 point = Hovering(center + distance * Vec3(std::cos(angle), 0, std::sin(angle)));
        if (IsValidSpawnPosition(point))
            return point;
    }
    // The random direction also has a vertical part, and Hovering replaces the height, so this
    // point lies at most radiusMin away on the ground plane.
    const Vec3 nearer = Hovering(center + Normalized(Random::Source().InsideUnitSphere()) * radiusMin);
    return IsValidSpawnPosition(nearer) ? nearer : Hovering(center + axis::Forward * radiusMin);
}

Vec3 ChestController::Hovering(Vec3 position) const
{
    return {position.x, GetGroundHeight(position) + hoverHeight, position.z};
}

} // namespace Reelmoor
