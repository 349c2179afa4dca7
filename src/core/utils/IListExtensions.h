#pragma once

#include "engine/base/Random.h"

#include <algorithm>
#include <vector>

// Lists are passed by reference, so there is no null one to refuse; a list that may be missing is a pointer.
namespace Reelmoor::IListExtensions {

template <class List>
bool IsNullOrEmpty(const List* list)
{
    return !list || std::empty(*list);
}

// Appends, dropping the oldest element of a list that is full.
inline void AddValueToList(std::vector<int>& itemList, int maximumListCount, bool isAddList, int value)
{
    if (!isAddList)
        return;
    if (!itemList.empty() && std::ssize(itemList) >= maximumListCount)
        itemList.erase(itemList.begin());
    itemList.push_back(value);
}

// Despite its name, it does not look for duplicates; the next one does.
template <class T>
void AddRangeNoDuplicate(std::vector<T>& itemList, std::vector<T> addedList)
{
    std::ranges::move(addedList, std::back_inserter(itemList));
}

template <class T>
void AddRangeNoDuplicate2(std::vector<T>& itemList, const std::vector<T>& addedList)
{
    for (const T& item : addedList)
        if (std::ranges::find(itemList, item) == itemList.end())
            itemList.push_back(item);
}

// Picks until the condition holds or `randomCountMax` picks were made, and returns the last pick either way.
template <class T, class Condition>
T GetRandomItemInList(const std::vector<T>& itemList, int randomCountMax, Condition selectCondition)
{
    if (itemList.empty())
        return T{};
    for (int picks = 1;; ++picks)
        if (const T& item = Random::Pick(itemList); selectCondition(item) || picks >= randomCountMax)
            return item;
}

template <class T>
void Shuffle(std::vector<T>& list)
{
    const int count = int(list.size());
    for (int i = 0; i + 1 < count; ++i)
        std::iter_swap(list.begin() + i, list.begin() + Random::Int(i, count));
}

} // namespace Reelmoor::IListExtensions

namespace Reelmoor::ArrayAndListExtensions {

using IListExtensions::IsNullOrEmpty;

} // namespace Reelmoor::ArrayAndListExtensions
