/*
 * Takes one pooled chest from set-up to opening. The player entering its trigger lifts the lid and
 * starts OnInteract, which shows the popup at once or hands ShowPopup to a rewarded ad; leaving
 * hides the popup and lowers the lid. A claim in the popup raises ChestOpenedEvent, and the
 * controller answers it with OpenChest. From then on isOpened blocks the popup and a second
 * opening until Initialize resets it.
 */
#include "rewards/chests/ChestItem.h"

#include "art/items/ItemModels.h"
#include "core/events/EventManager.h"
#include "data/SceneContract.h"
#include "data/events/RewardEvents.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/UIManager.h"
#include "gameplay/player/Player.h"
#include "rewards/chests/UITreasureChest.h"
#include "services/ads/AdManager.h"

namespace Reelmoor {
namespace {

constexpr float lidSeconds = 0.35f;

} // namespace

void ChestItem::Initialize(const RawChestInfo& info, std::vector<RawChestInfo> allInfos)
{
    chestInfo = info;
    allChestInfos = std::move(allInfos);
    isOpened = false;
    // Zero seconds shuts the lid at once and ends any swing left from the chest's previous use.
    SwingLid(0, 0);
    UpdateVisual();
}

void ChestItem::SetFirstChest(bool isFirst)
{
    isFirstChest = isFirst;
    UpdateVisual();
}

void ChestItem::UpdateVisual()
{
    if (!visualObject)
        return;
    VideoIcon->SetActive(NeedsAd());
    rareChest->SetActive(chestInfo.ChestRarity == ChestRarity::Rare);
    epicChest->SetActive(chestInfo.ChestRarity == ChestRarity::Epic);
    legendaryChest->SetActive(chestInfo.ChestRarity == ChestRarity::Legendary);
}

void ChestItem::OnInteract()
{
    if (isOpened)
        return;
    // A Rare chest and the first chest open without an ad; an Epic or Legendary one needs it
    // otherwise.
    if (NeedsAd())
        AdManager::Instance()->Show(AdsType::Rewarded, {this, &ChestItem::ShowPopup}, "open_chest");
    else
        ShowPopup();
}

void ChestItem::OpenChest()
{
    // Sets the flag and tests its old value in one step, so a repeated call neither counts the
    // treasure twice nor returns the chest to the pool twice.
    if (std::exchange(isOpened, true))
        return;
    Raise(OpenTreasureEvent{.count = 1});
    ThePool().DestroyChestItem(this);
}

void ChestItem::OnTriggerEnter(const Contact& contact)
{
    if (contact.tag != tags::Player)
        return;
    // Take the stick from a running player, who would otherwise be out of the far side before seeing the popup.
    if (!ThePlayer().isCannotMove)
        ThePlayer().UseJoystick(true);
    SwingLid(OpenLidDegrees, lidSeconds);
    OnInteract();
}

void ChestItem::OnTriggerExit(const Contact& contact)
{
    if (contact.tag != tags::Player)
        return;
    UI().treasureChestPanel->Hide();
    SwingLid(0, lidSeconds);
}

void ChestItem::ShowPopup()
{
    // Tested again because an ad may have run since OnInteract made the same test.
    if (!isOpened)
        UI().treasureChestPanel->SetInfo(*this, isFirstChest);
}

void ChestItem::SwingLid(float degrees, float seconds)
{
    // A player who steps in and out within the swing's 0.35 seconds would otherwise leave two
    // tweens pulling at the same lid.
    tween::KillOwnedBy(this);
    const Quat swung = FromEuler({degrees, 0, 0});
    // All three models turn, whichever is visible, so the lids agree when a later Initialize
    // changes the rarity.
    for (const Ref<SceneObject>& model : {rareChest, epicChest, legendaryChest}) {
        SceneObject& lid = *model->FindChild("Lid");
        if (seconds > 0)
            tween::LocalRotate(this, lid, swung, seconds);
        else
            lid.SetLocalRotation(swung);
    }
}

} // namespace Reelmoor
