#pragma once

#include "engine/base/Random.h"

#include <algorithm>
#include <vector>

namespace Reelmoor {

template <class T>
struct WeightedChance {
    T Value{};
    int Weight = 0;
    float AdjustedWeight = 0; // this weight and all before it
};

// Picks one of a few values, each in proportion to its weight. A negative weight counts as 0.
template <class T>
class WeightedRandomizer {
public:
    // A seed other than 0 reseeds the game's one generator.
    explicit WeightedRandomizer(int maxValue = 0, int seed = 0)
    {
        elementList.reserve(std::size_t(std::max(maxValue, 0)));
        if (seed != 0)
            Random::Reseed(std::uint64_t(seed));
    }

    void AddOrUpdateValue(const T& value, int weight)
    {
        const auto entry = std::ranges::find(elementList, value, &WeightedChance<T>::Value);
        (entry != elementList.end() ? *entry : elementList.emplace_back(value)).Weight = weight;
        totalWeight = 0;
        for (WeightedChance<T>& element : elementList)
            element.AdjustedWeight = float(totalWeight += std::max(element.Weight, 0));
    }

    const WeightedChance<T>* TryGetValue(const T& value) const
    {
        const auto entry = std::ranges::find(elementList, value, &WeightedChance<T>::Value);
        return entry != elementList.end() ? &*entry : nullptr;
    }

    int GetWeight(const T& value) const
    {
        const WeightedChance<T>* entry = TryGetValue(value);
        return entry ? entry->Weight : 0;
    }

    // T's default when nothing has any weight.
    T GetRandom() const
    {
        const auto draw = float(Random::Int(0, totalWeight));
        for (const WeightedChance<T>& element : elementList)
            if (element.AdjustedWeight > draw)
                return element.Value;
        return T{};
    }

    const std::vector<WeightedChance<T>>& ElementList() const { return elementList; }
    void ClearElementList() { elementList.clear(); }
    // Has no effect: every draw comes from the game's generator.
    void SetSeed(int) {}

private:
    std::vector<WeightedChance<T>> elementList;
    int totalWeight = 0;
};

} // namespace Reelmoor
