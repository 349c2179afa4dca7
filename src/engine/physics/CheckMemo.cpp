/*
 * Compares overlap checks bit by bit and hashes them; `triggers` is left out of the hash, so Same
 * must tell such checks apart.
 */
#include "engine/physics/CheckMemo.h"

#include "engine/physics/BulletMath.h"

namespace Reelmoor {

bool CheckQuery::Same(const CheckQuery& other) const
{
    return shape == other.shape && mask == other.mask && triggers == other.triggers && SameBits(center, other.center) &&
           SameBits(size, other.size);
}

std::size_t CheckQuery::Hash() const
{
    return HashBits(center, size, mask, shape);
}

} // namespace Reelmoor
