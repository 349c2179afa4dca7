#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

// Where on an island the bots appear, fish and trade. Each gathers its places from the objects below it.
namespace Reelmoor {

class BoxCollider;

class FishingPoint : public Component {
public:
    Ref<SceneObject> _forwardTrans; // out on the water

private:
    void OnValidate() override;
};

// Lends each fishing spot to one bot at a time.
class FishingPointManager : public Component {
public:
    // Reserves a spot, and gives it with its index. When all are taken, all are freed first.
    std::pair<FishingPoint*, int> SetRandomFishingPoint();
    void RemoveFishingPointByIndex(int index);

    std::vector<Ref<FishingPoint>> _fishingPoints;
    std::vector<int> _usedIndices;

private:
    void OnValidate() override;
};

// Where bots appear and rest. No point comes twice until each has come once.
class BotStartPoint : public Component {
public:
    // Zero when it has no points.
    Vec3 SetRandomStartPoint();
    void ResetAvailablePoints();

    std::vector<Ref<SceneObject>> _botPoints;

private:
    void OnValidate() override;
    void Awake() override { ResetAvailablePoints(); }

    std::vector<int> _availableIndices;
};

class BoxShopBot : public Component {
public:
    Ref<BoxCollider> boxArea, fishingRodBoxArea; // before the fish buyer and before the rod trader

private:
    void OnValidate() override;
};

class PointMapManager : public Component {
public:
    Ref<FishingPointManager> fishingPointManager;
    Ref<BotStartPoint> _botStartPoint;

private:
    void OnValidate() override;
};

} // namespace Reelmoor
