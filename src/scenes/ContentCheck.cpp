/*
 * Loads the game's data first, because most of the checks read it, then hands one report through
 * them all in turn, so that the caller gets their findings together.
 */
#include "scenes/ContentCheck.h"

#include "art/characters/PeopleCheck.h"
#include "art/effects/Effects.h"
#include "art/items/ItemModels.h"
#include "art/world/WorldCheck.h"
#include "data/GameData.h"
#include "data/check/TableChecks.h"

namespace Reelmoor {

ContentReport CheckContent()
{
    ContentReport report;
    const GameData data = GameData::Load(report);
    CheckQuests(data, report);
    CheckRoads(data, report);
    CheckItemModels(report);
    CheckPeople(data, report);
    CheckIcons(data, report);
    CheckWorld(data, report);
    report.Guard(effects::CheckRecipes);
    return report;
}

} // namespace Reelmoor
