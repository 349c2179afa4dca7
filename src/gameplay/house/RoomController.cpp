/*
 * Leads each room of the house through numbered steps, offering the pads of one step at a time.
 * Start counts the pads of every step and the pieces already built, and CountBuilt moves a room on
 * when the two match. TryBuildComponent handles a purchase from the price check to the effects.
 * UpdateButtonVisibility turns those counts into visible pads and the roof, and runs after
 * loading, after a purchase and when gold changes.
 */
#include "gameplay/house/RoomController.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "data/events/ProfileEvents.h"
#include "data/tables/WorldTables.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/house/ConstructionButton.h"
#include "gameplay/house/RoomItem.h"
#include "gameplay/hud/FlyingRewards.h"
#include "gameplay/hud/NotEnoughMoney.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {

void RoomController::OnEnable()
{
    EventManager::Instance().AddListener(this, &RoomController::OnGoldChanged);
}

void RoomController::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void RoomController::Start()
{
    if (!Controller().player) {
        Log::Error("Player transform not found!");
        return;
    }
    player = ThePlayer().Object();
    // Each room begins at step 1, so ids in the table and on the pads have to count from 1.
    for (const HouseRoom room : EnumValues<HouseRoom>)
        roomProgress[room] = 1;
    // Must finish before the pieces are counted, because CountBuilt compares against these totals
    // and would find no step complete.
    for (const ConstructionButton* button : constructionButtons)
        if (button)
            ++buttonsPerId[{button->HouseRoom, button->id}];
    for (RoomItem* item : houseItems) {
        // A piece without a table row is neither shown, hidden nor counted.
        if (!FindRow(item->HouseRoom, item->id, item->Object().Name()))
            continue;
        if (item->IsBuilt()) {
            item->ShowComponent();
            CountBuilt({item->HouseRoom, item->id});
        } else {
            item->HideComponent();
        }
    }
    UpdateButtonVisibility();
}

void RoomController::OnGoldChanged(const GoldEvent&)
{
    // The player is set in Start, so gold events that come earlier are ignored while the counts
    // are still empty.
    if (player)
        UpdateButtonVisibility();
}

const RawRoomInfo* RoomController::FindRow(HouseRoom room, int id, std::string_view name) const
{
    const auto row = std::ranges::find_if(roomData->rawRoomInfos, [&](const RawRoomInfo& candidate) {
        return candidate.HouseRoom == room && candidate.id == id && candidate.Name == name;
    });
    return row != roomData->rawRoomInfos.end() ? &*row : nullptr;
}

void RoomController::CountBuilt(Step step)
{
    const auto [room, id] = step;
    // With three pads in step 2, the first two pieces change nothing and the third moves the room
    // to step 3. The test on id keeps progress from going back when pieces load out of order: if
    // step 2 fills first the room is at 3, and step 1 leaves it there.
    if (++builtButtonsPerId[step] == buttonsPerId[step] && id >= roomProgress[room])
        roomProgress[room] = id + 1;
}

void RoomController::UpdateButtonVisibility()
{
    // A pad is offered only when its id equals the room's progress and its piece is unbuilt. Pads
    // of finished and later steps are lowered alike.
    for (ConstructionButton* button : constructionButtons) {
        if (!button || !button->associatedRoomItem)
            Log::Warning("Invalid button or associatedRoomItem in constructionButtons: {}",
                         button ? button->Object().Name() : "");
        else if (roomProgress[button->HouseRoom] == button->id && !button->associatedRoomItem->IsBuilt())
            button->ActivateButton();
        else
            button->DeactivateButton();
    }
    if (roofTop)
        roofTop->SetActive(AreAllRoomsCompleted());
}

bool RoomController::AreAllRoomsCompleted() const
{
    // Reads a missing key as 0. The method is const, so it cannot use the map's own indexing,
    // which would insert the key.
    const auto valueAt = [](const auto& map, const auto& key) { return map.contains(key) ? map.at(key) : 0; };
    return std::ranges::all_of(roomData->rawRoomInfos, [&](const RawRoomInfo& row) {
        const Step step{row.HouseRoom, row.id};
        // Both tests are needed: a step without pads passes the first as 0 against 0, but the room
        // must also have moved past it. If a room's last step is 3, its progress must be at least
        // 4.
        return valueAt(builtButtonsPerId, step) >= valueAt(buttonsPerId, step) &&
               valueAt(roomProgress, row.HouseRoom) > row.id;
    });
}

void RoomController::TryBuildComponent(ConstructionButton* button, const std::string& itemName)
{
    const RawRoomInfo* row =
        button && button->associatedRoomItem ? FindRow(button->HouseRoom, button->id, itemName) : nullptr;
    if (!row)
        return;
    // Gold equal to the price is enough, which agrees with the affordable look chosen in
    // ActivateButton.
    if (Profile().Gold < row->Gold) {
        FlashNotEnoughMoney();
        return;
    }
    DeductResources(row->Gold, row->cup);
    button->associatedRoomItem->ShowComponent();
    Profile().MarkRoomItemBuilt(row->HouseRoom, row->id, itemName);
    // Counted before the pads are refreshed, so the piece that completes a step opens the next one
    // in the same call.
    CountBuilt({row->HouseRoom, row->id});
    UpdateButtonVisibility();
    Celebrate(*button->associatedRoomItem);
}

void RoomController::DeductResources(int goldCost, int cupCost)
{
    Profile().ChangeGold(-goldCost);
    FlyCups(cupCost);
}

void RoomController::Celebrate(const RoomItem& item)
{
    buildPoof->Object().SetPosition(item.Object().Position());
    buildPoof->Play();
    // The roof is switched on by UpdateButtonVisibility once every room is done. TryBuildComponent
    // calls that first, so the piece that finishes the house also brings the roof down.
    if (roofTop && roofTop->IsActive()) {
        constexpr float dropHeight = 9, dropSeconds = 1.1f;
        // Read before the roof is lifted, so the bounce ends exactly where it belongs.
        const Vec3 rest = roofTop->LocalPosition();
        roofTop->SetLocalPosition(rest + axis::Up * dropHeight);
        tween::LocalMove(this, *roofTop, rest, dropSeconds).SetEase(Ease::OutBounce);
    }
}

void RoomController::SetPlayerTransform()
{
    player->SetPosition(playerTransform->Position());
    player->SetRotation(playerTransform->Rotation());
    // Clears the speed the player had before the move, which would otherwise carry them off the
    // arrival point.
    ThePlayer().rb->SetVelocity({});
}

} // namespace Reelmoor
