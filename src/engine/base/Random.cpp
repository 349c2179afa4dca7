/*
 * Random holds no generator; it borrows that of the current Runtime.
 */
#include "engine/base/Random.h"

#include "engine/scene/Runtime.h"

namespace Reelmoor {

Generator& Random::Source()
{
    return Runtime::Current().Chance();
}

} // namespace Reelmoor
