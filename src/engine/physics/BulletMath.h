#pragma once

#include "engine/math/Math.h"

#include <LinearMath/btTransform.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Reelmoor {

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation)
{
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

// To the bit, unused lanes too: a result worked out from these is the same only if they are.
template <class T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Mixes the bits of values that hold no padding, so that the same bits always give the same hash.
template <class... T>
std::size_t HashBits(const T&... values)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&](const auto& value) {
        static_assert(sizeof(value) % sizeof(std::uint32_t) == 0);
        for (std::size_t at = 0; at < sizeof(value); at += sizeof(std::uint32_t)) {
            std::uint32_t word;
            std::memcpy(&word, reinterpret_cast<const char*>(&value) + at, sizeof(word));
            hash = (hash ^ word) * 0x100000001b3;
        }
    };
    (mix(values), ...);
    return std::size_t(hash ^ (hash >> 32));
}

} // namespace Reelmoor
