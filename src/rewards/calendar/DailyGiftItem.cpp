/*
 * Shows one day of the calendar: its number, its gift, and whether that gift is received or can be
 * claimed now.
 */
#include "rewards/calendar/DailyGiftItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Shine.h"
#include "rewards/prizes/Prizes.h"

namespace Reelmoor {

void DailyGiftItem::SetGift(const PrizeRow& gift, int day)
{
    txtDay->SetText(fmt::format("Day {}", day));
    icon->SetSprite(prizes::Icon(gift));
    // A currency shows its bare amount, for example "500"; other prizes show their name.
    txtValue->SetText(prizes::IsCurrency(gift) ? std::to_string(gift.ValueGift) : prizes::Describe(gift).name);
}

void DailyGiftItem::SetState(bool received, bool claimable)
{
    receivedImg->SetActive(received);
    shinyEffect->SetEnabled(claimable);
    highlight->SetActive(claimable);
}

} // namespace Reelmoor
