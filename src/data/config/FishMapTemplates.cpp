/*
 * Draws a fish id by picking a map entry and returning its key, with an empty map caught
 * beforehand.
 */
#include "data/config/FishMapTemplates.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace Reelmoor {

int FishMapTemplates::GetRandomFish() const
{
    if (fishs.empty()) {
        Log::Error("No fish available in the map.");
        return -1;
    }
    return Random::Pick(fishs).first;
}

} // namespace Reelmoor
