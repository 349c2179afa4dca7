/*
 * Fills one shop card from a table row, odds first and then the shared drawing, and shows it.
 */
#include "rewards/crates/CrateItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "rewards/prizes/Prizes.h"

namespace Reelmoor {

void CrateItem::SetInfo(const RawCrateItem& data, CrateType)
{
    _data = data;
    percentTxt->SetText(prizes::OddsText(data.percentGet));
    Draw(data, true);
    Object().SetActive(true);
}

} // namespace Reelmoor
