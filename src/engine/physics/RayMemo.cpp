/*
 * Tells rays apart bit for bit; the hash leaves out `triggers`, so rays differing only there share
 * a set and Same parts them.
 */
#include "engine/physics/RayMemo.h"

#include "engine/physics/BulletMath.h"

namespace Reelmoor {

bool RayQuery::Same(const RayQuery& other) const
{
    return mask == other.mask && triggers == other.triggers && SameBits(origin, other.origin) &&
           SameBits(direction, other.direction) && SameBits(length, other.length);
}

std::size_t RayQuery::Hash() const
{
    return HashBits(origin, direction, length, mask);
}

} // namespace Reelmoor
