#include "data/config/GameConfig.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"

namespace Reelmoor {

void GameConfig::AddFishDeltaPos()
{
    for (const FishType fish : EnumValues<FishType>)
        fishDeltaPosition[fish] = Vec3(0);
}

void GameConfig::AddMissingFishAngles()
{
    for (const FishType fish : EnumValues<FishType>)
        if (fishAngleRotate.try_emplace(fish, 0).second)
            Log::Info("Added missing fish angle: {}", fish);
}

} // namespace Reelmoor
