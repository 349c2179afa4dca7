#pragma once

#include "core/ui/BaseUI.h"
#include "data/types/ItemTypes.h"

namespace Reelmoor {

class CupPanel;
class Image;
class Label;
class LeftBar;
class NewFishPanel;
class SideQuestInfoPanel;
class StrengthBar;
class TextWarning;
struct SelectFishEvent;

// The HUD: the buttons that open the other panels, and the modes that the hotbar switches. It stays active while
// hidden, so it and the widgets in it never miss an event.
class GameplayPanel : public BaseUI {
public:
    // For a screen that takes the HUD's place. The HUD comes back by itself when the last of them closes.
    void HideBehind(BaseUI& screen);

    // What the player has in hand.
    void OnChangeToFishingRod();
    void ExitFishingRodState();
    void OnChangeToBoat();
    void ExitBoatState();
    void EnterFishMode() { isInFishMode = true; }
    // Also drops the carried fish.
    void ExitFishMode();
    // Lets go of the fish in hand, sold or slipped into the water, and its slot lets go of it too.
    void DropHeldFish();
    void SetUIForFishingState();
    // Brings back the cast button, which stays away while automatic fishing casts for the player.
    void ShowCastButton();

    bool IsAutoFishing() const { return _isAutoFishing; }
    void StopAutoFishing();
    void UpdateAutoFishingVisuals();

    void SetButtonFishingRod(FishingRodType rodtype);
    // Shows the hint to hold the cast button exactly when a cast could start.
    void ActiveTextHold();
    void DisableTextHold();
    // One of the hints, from its start even if it is still fading.
    static void ShowHint(SceneObject& hint);
    void UpdateSlotDisplay();
    void UpdateRedDaily();
    void SetRedNotificationSideQuest(bool active);
    void UpdateAvatar(bool isMale);
    void UpdateBoatState(bool isOnBoat);

    // The buttons, in GameplayPanelButtons.cpp.
    void OnJumpClick();
    void OnAutoFishingClick();
    void OnThrow();
    void OnShopClick();
    void OnInventoryClick();
    void OnShopShow();
    void OnWardrobeClick();
    void OnShowFishPanel();
    void OnShowIndex();
    void OnSideQuestClick();
    void EventClick();
    void ShowLeaderBoard();
    void GoToHouse();
    void OnSettingClick();
    // For developers: three points of experience.
    void SetExp();

    bool _isAutoFishing = false;
    bool isInFishMode = false; // a fish from the bag is in hand
    bool _IsThrowing = false;  // a boat is being summoned

    Ref<SceneObject> ThrowBait, ThrowBoat; // the cast and summon-boat buttons
    Ref<SceneObject> _goOnAutoFishing, _goOffAutoFishing;
    Ref<SceneObject> goTextHold;
    Ref<SceneObject> baitText, boatText, escapeText; // for ShowHint; they go away by themselves
    Ref<Image> txtNotMoney;                          // see FlashNotEnoughMoney
    Ref<Label> _txtNameFishingRod, txtValue, rank;
    Ref<SceneObject> boyAva, girlAva;
    Ref<SceneObject> _redNotifySummonBoat, _redNotifyPlayerInfo, RedNotificationSideQuest, redDaily;
    Ref<CupPanel> cupPanel;

    // Room for other features' widgets.
    Ref<RectTransform> questColumn; // a stack under the portrait, 480 wide
    Ref<RectTransform> stage;       // the middle of the screen, clear of every control

    Ref<LeftBar> leftBar;
    Ref<SideQuestInfoPanel> sideQuestInfoPanel;
    Ref<StrengthBar> strengthBar;
    Ref<TextWarning> textWarning;
    Ref<NewFishPanel> newFishPanel;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void OnSelectFish(const SelectFishEvent& event);
    void SetAutoFishing(bool isOn);
    void HideAndFacePlayer(BaseUI& screen);

    bool _isOnBoat = false;
    std::vector<Ref<BaseUI>> rivals; // every screen that has ever taken its place
};

void BuildGameplayLayout(GameplayPanel& hud);

} // namespace Reelmoor
