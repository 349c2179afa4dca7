#pragma once

#include "core/ui/BaseUI.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PendingGrants.h"
#include "engine/time/Routine.h"
#include "engine/tween/Ease.h"
#include "rewards/wheel/WheelSession.h"

#include <chrono>

namespace Reelmoor {

class Button;
class Image;
class ItemOnSpin;
class Label;
class ParticleImage;
class Ticker;

// The lucky wheel. It stays enabled while hidden, so a run goes on when the player walks away.
class UILuckyPanel final : public BaseUI {
public:
    static constexpr float cellDegrees = 360.f / wheelSlotCount;

    // Opens it.
    void SetInfo();
    void Close();
    void Spin(int times);
    bool IsSpinning() const { return isSpinning; }
    void ToggleItemInfoPanel();
    void GiveReward(const RawLuckySpinData& item);

    static Sprite GetItemSprite(const RawLuckySpinData& data);
    static std::vector<RawLuckySpinData> GetPoolForSlot(int slotId) { return WheelSession::GetPoolForSlot(slotId); }
    static std::string FormatTime(std::chrono::microseconds time);

    std::vector<Ref<ItemOnSpin>> itemOnSpin; // clockwise
    Ref<RectTransform> spinRect;
    Ref<Ticker> pointer;
    Ref<SceneObject> freeTxt, spin1timeobj; // the single spin's two prices
    Ref<Image> ItemPrize;                   // optional
    Ref<Image> fillCount;
    Ref<Label> textCountDownSpinleft, textCountDownFreeTime;
    Ref<Label> textInfo; // optional
    Ref<Label> spin1Price, spin10Price;
    Ref<Button> spin1Btn, spin10Btn, itemInfoBtn, closeBtn;
    Ref<SceneObject> toastObj; // optional
    Ref<Label> toastTxt;
    Ref<Image> toastIcon;
    Ref<ParticleImage> sparkles, confetti; // for every prize, and for the jackpot

    int spin1Cost = 100, spin10Cost = 900; // gems
    float spinDuration = 3;
    Ease spinEase = Ease::InOutCubic;
    bool isReverseDirection = false; // the cells run anticlockwise
    float visualOffset = 0;          // the angle at which cell 0 is under the pointer

private:
    void Awake() override;
    bool TakePayment(int times);
    Routine DoSpin();
    void DrawNext();
    // True for the jackpot, which ends the run.
    bool PayDrawn();
    void RenewWon();
    // Pays a prize and counts its spin. True for the jackpot.
    bool Award(const RawLuckySpinData& prize);
    void PlayOut(const OwedGrant& run);

    // UILuckyPanelView.cpp
    Routine AnimateSpinToSlot(int targetIndex);
    float RestingAngle(int index) const;
    void TurnTo(float degrees);
    void PopCell(int index);
    void ShowToastReward(const RawLuckySpinData& item);
    void SetInteractable(bool interactable);
    void UpdateUI();
    void TintPrices();
    bool ShowFreeSpin();
    Routine UpdateFreeCooldown();
    void UpdateSession();
    void UpdateSpinDisplay();
    void UpdatePrizeDisplay();
    void UpdateProgressBar();
    void UpdateInfoText();

    WheelSession session;
    bool isSpinning = false;
    static inline const std::string owedKind = "wheel";
    int spinsLeft = 0;             // paid for and not yet drawn
    std::optional<int> drawn, won; // the cell being turned to; the cell paid and not yet shown refilled
    PendingGrants::Owing owing;    // the rest of the run
    RoutineHandle runRoutine, cooldownRoutine;
    Tween turning, toastTimer;
    float wheelAngle = 0;
};

void BuildLuckyLayout(UILuckyPanel& panel);

} // namespace Reelmoor
