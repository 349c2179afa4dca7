/*
 * Stores values in a map in one of two ways: only when the key is free, or over whatever is there.
 */
#pragma once

#include <utility>

namespace Reelmoor::DictionaryExtenstions {

// False, with the map unchanged, when the key is taken.
template <class Map>
bool AddIfKeyNotPresent(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value)
{
    return dict.try_emplace(key, std::move(value)).second;
}

template <class Map>
bool TryAddKey(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value)
{
    return AddIfKeyNotPresent(dict, key, std::move(value));
}

template <class Map>
void AddOrUpdate(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value)
{
    // Unlike assignment through operator[], this needs no default constructor for the mapped type.
    dict.insert_or_assign(key, std::move(value));
}

} // namespace Reelmoor::DictionaryExtenstions
