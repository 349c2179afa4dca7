/*
 * Collects an island's fishing spots, start points and shop boxes from the scene when validated,
 * and hands out spots and points at random. The two lists of indices work in opposite senses:
 * _usedIndices holds the spots that are taken, _availableIndices the points still to come. A spot
 * has to be given back by its index, while start points return together when the list runs out.
 */
#include "gameplay/bots/BotPlaces.h"

#include "core/utils/TransformExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <numeric>

namespace Reelmoor {
namespace {

constexpr const char* NoPoints = "Fishing points list is empty or null.";

} // namespace

void FishingPoint::OnValidate()
{
    _forwardTrans = Object().Children().at(0);
}

void FishingPointManager::OnValidate()
{
    const auto points = Object().FindAllInChildren<FishingPoint>();
    _fishingPoints.assign(points.begin(), points.end());
}

std::pair<FishingPoint*, int> FishingPointManager::SetRandomFishingPoint()
{
    if (_fishingPoints.empty()) {
        Log::Warning(NoPoints);
        return {nullptr, 0};
    }
    // With all indices taken the loop below could accept no draw and would never end.
    if (_usedIndices.size() >= _fishingPoints.size()) {
        Log::Warning("All fishing points have been used.");
        _usedIndices.clear();
    }
    while (true) {
        const int index = Random::Int(0, int(_fishingPoints.size()));
        // Draws again until the index is free: with five spots and 0, 2 and 3 taken, only 1 or 4
        // ends the loop.
        if (std::ranges::count(_usedIndices, index) == 0) {
            _usedIndices.push_back(index);
            return {_fishingPoints[std::size_t(index)], index};
        }
    }
}

void FishingPointManager::RemoveFishingPointByIndex(int index)
{
    // An index can be missing because the list was cleared while its bot still held the spot.
    if (std::erase(_usedIndices, index) == 0)
        Log::Info("<color=red>Index not found in used indices list.</color> Index: {}", index);
}

void BotStartPoint::OnValidate()
{
    _botPoints = TransformExtensions::Descendants(&Object());
}

Vec3 BotStartPoint::SetRandomStartPoint()
{
    if (_botPoints.empty()) {
        Log::Warning(NoPoints);
        return {};
    }
    // The refill brings back the point given last, so the same one can come twice running across
    // it.
    if (_availableIndices.empty())
        ResetAvailablePoints();
    const int index = Random::Pick(_availableIndices);
    std::erase(_availableIndices, index);
    return _botPoints[std::size_t(index)]->Position();
}

void BotStartPoint::ResetAvailablePoints()
{
    _availableIndices.resize(_botPoints.size());
    std::iota(_availableIndices.begin(), _availableIndices.end(), 0);
}

void BoxShopBot::OnValidate()
{
    boxArea = TransformExtensions::FindNamed<BoxCollider>(Object(), "SellBox");
    fishingRodBoxArea = TransformExtensions::FindNamed<BoxCollider>(Object(), "BuyFishingRodBox");
}

void PointMapManager::OnValidate()
{
    fishingPointManager = Object().FindInChildren<FishingPointManager>();
    _botStartPoint = Object().FindInChildren<BotStartPoint>();
}

} // namespace Reelmoor
