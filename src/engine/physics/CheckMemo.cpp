#include "engine/physics/CheckMemo.h"

#include "engine/physics/BulletMath.h"

namespace Reelmoor {

std::optional<bool> CheckMemo::Find(const Check& check, std::uint64_t changes) const
{
    for (const std::optional<Kept>& one : kept)
        if (one && one->changes == changes && Same(one->check, check))
            return one->found;
    return std::nullopt;
}

void CheckMemo::Keep(const Check& check, std::uint64_t changes, bool found)
{
    kept[next] = Kept{check, changes, found};
    next = (next + 1) % Room;
}

bool CheckMemo::Same(const Check& a, const Check& b)
{
    return a.shape == b.shape && a.mask == b.mask && a.triggers == b.triggers && SameBits(a.center, b.center) &&
           SameBits(a.size, b.size);
}

} // namespace Reelmoor
