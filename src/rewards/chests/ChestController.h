#pragma once

#include "core/ticks/TickableBehaviour.h"
#include "data/tables/RewardTables.h"
#include "engine/math/Math.h"
#include "engine/scene/LayerMask.h"

namespace Reelmoor {

class ChestItem;
struct ChestOpenedEvent;

// Decides when and where the world's one treasure chest appears: a gift after the third catch of every launch,
// and from then on one near the player every few minutes.
class ChestController final : public TickableBehaviour {
public:
    void SpawnFirstChest();
    void SpawnChest();
    // It replaces a chest that was left unopened.
    void SpawnChestAtPosition(const RawChestInfo& chestInfo, Vec3 position, bool isFirst);
    RawChestInfo GetRandomChest() const;

    // The position's own height where there is no ground.
    float GetGroundHeight(Vec3 position) const;
    bool IsValidSpawnPosition(Vec3 position) const;
    // Gives up after some tries and answers with a point that it has not tested.
    Vec3 FindValidSpawnPosition(Vec3 center, float radiusMin, float radiusMax) const;

    const RawChestInfoData* chestData = nullptr;
    float spawnInterval = 180; // seconds from the last spawn or opening
    float spawnRadiusMin = 10, spawnRadiusMax = 30;
    float hoverHeight = 2;
    LayerMask groundLayer = 0, invalidAreaLayer = 0;
    Ref<ChestItem> currentChest;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnFishCaught();
    void OnChestOpened(const ChestOpenedEvent& event);
    Vec3 Hovering(Vec3 position) const;

    Ref<SceneObject> playerTransform, firstChestSpawnPoint;
    float timeSinceLastSpawn = 0;
    int fishCaughtCount = 0;
    bool isFirstChest = true; // it is still to come
};

} // namespace Reelmoor
