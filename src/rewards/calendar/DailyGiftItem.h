#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

class Image;
class Label;
class Shine;
struct PrizeRow;

// A day of the calendar.
class DailyGiftItem final : public Component {
public:
    void SetGift(const PrizeRow& gift, int day);
    void SetState(bool received, bool claimable);

    Ref<Image> icon;
    Ref<Label> txtDay, txtValue;
    Ref<SceneObject> receivedImg;
    Ref<Shine> shinyEffect; // these two mark today's gift
    Ref<SceneObject> highlight;

private:
    void Awake() override { SetState(false, false); }
};

} // namespace Reelmoor
