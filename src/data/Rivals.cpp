/*
 * Picks from the running game's tables on each call and remembers nothing, so names can repeat.
 */
#include "data/Rivals.h"

#include "data/GameManager.h"
#include "engine/base/Random.h"

namespace Reelmoor {

std::string RandomRivalName()
{
    const auto& names = Tables().rawNameAI.nameAiCollections;
    return names.empty() ? std::to_string(Random::Int(1000, 9999)) : Random::Pick(names).name;
}

} // namespace Reelmoor
