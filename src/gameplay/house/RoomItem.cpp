/*
 * Shows a piece of the house if the profile has it as built and hides it otherwise. OnValidate
 * ties the piece to its own object and Awake stores that object's scale, which ShowComponent later
 * grows back to from zero.
 */
#include "gameplay/house/RoomItem.h"

#include "data/PlayerProfile.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Reelmoor {

void RoomItem::OnValidate()
{
    houseComponent = Object();
}

void RoomItem::Awake()
{
    originalScale = houseComponent->LocalScale();
}

void RoomItem::Start()
{
    if (IsBuilt())
        ShowComponent();
    else
        HideComponent();
}

bool RoomItem::IsBuilt() const
{
    return Profile().IsRoomItemBuilt(HouseRoom, id, houseComponent->Name());
}

void RoomItem::ShowComponent()
{
    constexpr float popSeconds = 0.5f;
    // A pop still running would fight the new one over the scale.
    tween::Kill(*houseComponent);
    houseComponent->SetActive(true);
    houseComponent->SetLocalScale(0);
    tween::Scale(this, *houseComponent, originalScale, popSeconds).SetEase(Ease::OutBack);
}

void RoomItem::HideComponent()
{
    houseComponent->SetActive(false);
}

void RoomItemManager::OnValidate()
{
    int id = 0;
    for (RoomItem* item : Object().FindAllInChildren<RoomItem>())
        item->id = ++id;
}

} // namespace Reelmoor
