#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

class Button;
class Image;
class Label;
struct RawDailyQuest;

// A mission's row, and its progress today.
class DailyQuestItem final : public Component {
public:
    // In the order they are listed.
    enum class State { Claimable, ClaimableByAd, Counting, Claimed };

    // The row must outlive it.
    void SetMission(const RawDailyQuest& row);
    const RawDailyQuest& Mission() const { return *mission; }
    bool IsTimed() const;
    State CurrentState() const;
    // Also brings isCompleted up to date.
    void Redraw();

    int playingTarget = 0;
    float playingTime = 0; // seconds
    bool isClaimed = false;
    bool isCompleted = false; // it counts no more

    Ref<Image> imgProgress;
    Ref<Label> txtMission, txtTarget, txtGoldValue, txtDiamondValue;
    Ref<Button> btnAds, btnClaim, btnInprogress;
    Ref<SceneObject> gold, diamond, receivedGold, receivedDiamond, txtDone;

private:
    float Progress() const;
    std::string ProgressText() const;

    const RawDailyQuest* mission = nullptr;
};

} // namespace Reelmoor
