/*
 * Starts the game scene and carries out requests that touch the player, the profile and the panels
 * together. OnValidate gathers the references that Start and the rest rely on. Start then sets up
 * the player, the island and the quests from the saved profile, and finally pays out what is still
 * owed. The gift rod has its own chain of routines: a timer, its activation, and a loop that keeps
 * the guide line up to date.
 */
#include "gameplay/GameController.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "data/events/ShopEvents.h"
#include "engine/storage/PendingGrants.h"
#include "gameplay/Pool.h"
#include "gameplay/UIManager.h"
#include "gameplay/boats/BoatController.h"
#include "gameplay/camera/CameraCollider.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/camera/TouchField.h"
#include "gameplay/fishing/FishNotification.h"
#include "gameplay/fishing/FishingRod.h"
#include "gameplay/fishing/NewFishPanel.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/CupPanel.h"
#include "gameplay/hud/FlyingRewards.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/hud/ParticleImageController.h"
#include "gameplay/islands/ScrollingArrow.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerAnimator.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/quests/ChainQuestManager.h"
#include "progression/quests/SideQuestManager.h"
#include "rewards/levelup/UILevelUp.h"
#include "rewards/stations/RodRewardController.h"
#include "services/tracking/TrackingManager.h"
#include "shop/hotbar/ItemSelectInGame.h"
#include "shop/outfits/PlayerPreviewManager.h"
#include "shop/outfits/SelectAvatarPanel.h"
#include "shop/outfits/ShopOutfitPanel.h"

namespace Reelmoor {

void GameController::OnValidate()
{
    Connect();
    GetInfos();
    touchField = Scene::Current().Find<TouchField>();
    // The arrow has to be among this object's children, since its object is taken from it right
    // away.
    scrollingArrow = Object().FindInChildren<ScrollingArrow>();
    arrow = scrollingArrow->Object();
}

void GameController::Start()
{
    DefineFlyingRewards();
    player->playerAnimator->SetGender(SelectAvatarPanel::GetSavedGender());
    SetInfo();
    SetActiveMapObject(Map);
    SoundManager::Instance()->PlayBg(BGSoundType::Menu);
    // Loads the saved outfit again through the same path as a change of outfit, so the event is
    // raised and the profile saved at start too.
    EquipSkin(Profile().characterType);
    UI().shopSkinPanel->SetOutfitsInfo();
    // The countdown begins anew with each start for as long as the profile does not have the rod.
    if (!Profile().HasRecievdRod)
        StartGiftRodTimer();
    // Last, when the player, the quests and the panels have been set up and can take what is paid
    // or offered.
    PayWhatTheSaveOwes();
}

// What a game that ended before its rewards landed, or before the player chose, still owes.
void GameController::PayWhatTheSaveOwes()
{
    PendingGrants::PayOwed();
    UI().levelUpPanel->OfferOwed();
    UI().newFishPanel->OfferOwed();
}

void GameController::SetInfo()
{
    player->SetInfo();
    // Set directly and not through EquipRod, which would also save the profile and track an event
    // for a rod the player already had.
    player->playerFishing->SetFishingRod(ThePool().InstantiateFishingRod(int(Profile().rodType)));
    UI().gameplayPanel->SetButtonFishingRod(Profile().rodType);
    SpawnPlayer();
    chainQuestManager->InitializeInitialQuestState();
    sideQuestManager->Initialize();
    UI().selectAvatarPanel->SetInfo();
}

void GameController::SpawnPlayer()
{
    player->Object().SetPosition(_pointSpawn->Position());
    player->Object().SetRotation(_pointSpawn->Rotation());
}

void GameController::EquipRod(FishingRodType rodType)
{
    PlayerFishing& fishing = *player->playerFishing;
    // Choosing the rod in hand again takes no clone, saves nothing and tracks nothing.
    if (fishing.FishingRod() && fishing.FishingRod()->RodType == rodType)
        return;
    fishing.SetFishingRod(ThePool().InstantiateFishingRod(int(rodType)));
    Profile().rodType = rodType;
    Profile().Save();
    UI().gameplayPanel->SetButtonFishingRod(rodType);
    // Comes after the profile has been given the new rod.
    ItemSelectInGame::UpdateSlots();
    TrackingManager::TrackEvent("equip_rod", "rod_type", rodType);
}

void GameController::EquipSkin(CharacterType characterType)
{
    // There is no early return for an unchanged type, unlike in EquipRod: Start passes the type
    // the profile already holds and needs the skin loaded.
    Profile().characterType = characterType;
    playerShopManager->LoadSkin(characterType);
    // Listeners run before the save below, with the profile already holding the new type.
    Raise(EquipOutfitEvent{.characterType = characterType});
    Profile().Save();
}

bool GameController::GetCharacterGender(CharacterType type)
{
    return PlayerPreviewManager::GetCharacterGender(type);
}

void GameController::AddFishInventory()
{
    // Default is a value of the enumeration but no fish, so it is left out.
    for (const FishType type : EnumValues<FishType>)
        if (type != FishType::Default)
            Profile().AddFishToInventory(type, FishRarity::Common);
}

void GameController::RefreshCups()
{
    UI().gameplayPanel->cupPanel->OnAddCup();
}

void GameController::ShowSale(int fishCount, int gold)
{
    UI().fishNotification->SellAllFish(float(fishCount), float(gold));
}

void GameController::PlayCupFlyIn()
{
    FlyIns().PlayCupAttraction();
}

void GameController::PlayGoldFlyIn()
{
    FlyIns().PlayDollaAttraction();
}

void GameController::StartGiftRodTimer()
{
    // Stopping the earlier routine keeps a single countdown, so a second call starts the 300
    // seconds over.
    giftRodRoutine.Stop();
    giftRodRoutine = StartRoutine(IeGiftRodTimer());
}

Routine GameController::IeGiftRodTimer()
{
    co_await Seconds(GIFT_ROD_DELAY);
    ActivateGiftRod();
}

void GameController::ActivateGiftRod()
{
    if (!giftRodController) {
        Log::Error("Gift Rod Controller chưa được gán trong Inspector!");
        return;
    }
    // The rod may have been unlocked while the timer ran.
    if (giftRodController->isUnlocked)
        return Log::Info("Cần câu quà tặng đã được mở khóa trước đó.");
    giftRodController->Object().SetActive(true);
    scrollingArrow->SetTarget(giftRodController->Object());
    // The arrow must be active before the routine starts, because its loop ends as soon as it
    // finds the arrow inactive.
    arrow->SetActive(true);
    StartRoutine(IeUpdateArrow());
}

Routine GameController::IeUpdateArrow()
{
    // No handle is kept for this loop. Whoever hides the arrow ends it, at the next frame.
    while (arrow->IsActive()) {
        scrollingArrow->UpdateLineTarget();
        co_await NextFrame();
    }
}

void GameController::DestroyBoat()
{
    // The field is emptied before the boat goes, so nothing reaches it through here afterwards,
    // and a second call does nothing.
    if (BoatController* boat = std::exchange(boatPlayerSpawn, nullptr))
        ThePool().DestroyBoat(boat->_boatType, &boat->Object());
}

void GameController::SetCam(bool isEnable)
{
    FollowPlayer& rig = *FollowPlayer::Instance();
    rig.CameraCollider().SetEnabled(isEnable);
    rig.SetEnabled(isEnable);
    // The camera is reset only when it is switched on, to the angles the player has at that
    // moment.
    if (const Vec3 angles = player->Object().EulerAngles(); isEnable)
        rig.ResetCam(angles.x, angles.y, angles.z);
}

} // namespace Reelmoor
