#pragma once

#include "core/ui/BaseUI.h"
#include "data/tables/RewardTables.h"
#include "engine/tween/Ease.h"

namespace Reelmoor {

class Button;
class CrateItemGacha;
class Image;
class Label;
class RowLayout;
class Ticker;

// Opens a crate that has been paid for. The winner is drawn first; the strip only slides to where it was put.
class UIGachaAnimPanel final : public BaseUI {
public:
    void OpenCrate(CrateType crateType);
    void GiveReward(const RawCrateItem& item);
    static std::optional<RawCrateItem> RollWeightedItem(const std::vector<RawCrateItem>& items);
    // Falls from targetMaxScale at the zone to scaleDefault at `range` from it.
    float CalculateSmoothScale(float itemPos, float zonePos, float range, float targetMaxScale) const;
    void Skip();

    std::vector<Ref<CrateItemGacha>> crateItemGachas; // left to right, more than winnerIndex of them
    Ref<Label> CrateNameType;
    Ref<Image> crateIcon;
    Ref<CrateItemGacha> realItem;
    Ref<Button> skipButton;
    Ref<RectTransform> contentRect; // its anchored position is its left edge
    Ref<RowLayout> layoutGroup;
    Ref<RectTransform> leftZone, centerZone, rightZone;
    Ref<SceneObject> track; // what surrounds the strip, and goes with it
    Ref<Ticker> marker;
    Ref<SceneObject> ParticleLine, ParticleBoxOpen; // optional

    float delayBeforeRoll = 1.5f, rollDuration = 5; // seconds
    Ease easeType = Ease::InOutCubic;
    int winnerIndex = 14;
    float scaleCenter = 1.4f, scaleSide = 1.2f, scaleDefault = 1;
    float scaleRangeMultiplier = 2.5f; // a zone's reach, in half widths

private:
    static const std::string owedKind;

    void Awake() override;
    void ResetUIState();
    void PrepareGachaItems();
    // In the crate's table.
    int RowOf(const RawCrateItem& prize) const;
    void CalculateTargetPosition();
    void StartRollAnimation();
    void SlideTo(float x);
    void UpdateItemScales();
    void FinishRoll();
    float CellPitch() const;
    float CellsToGo() const;
    float TrackX(const RectTransform& rect) const;

    CrateType currentCrateType{};
    bool isRolling = false;
    Tween contentTween, delay;
    RawCrateItem pendingWinner;
    Action grant; // owed from the moment the crate is paid for
    float targetXPosition = 0;
};

void BuildGachaLayout(UIGachaAnimPanel& panel);

} // namespace Reelmoor
