#pragma once

#include "core/ui/BaseUI.h"
#include "engine/render/Sprite.h"

namespace Reelmoor {

class Fish;
class Image;
class Label;
class ParticleImage;
struct FishInformation;

// The toast for a catch, a sale and a full bag.
class FishNotification : public BaseUI {
public:
    // Weighs the fish and announces it, then shows the popup of a new species. It also takes the fish away.
    void Notify(Fish* fish, bool isNewFish, Action callback = {});
    void SellAllFish(float amountFish, float gold);
    void NotifyInventoryFull();
    // A catch is still being announced: its toast is up, or it is yet to come, or so is a new species' popup.
    bool IsAnnouncing() const { return IsVisible() || announcing.IsActive(); }

    Ref<Label> _txtNoti, detail;
    Ref<Image> _icon, _icon2, _aura; // the coin, the fish, and the light behind them
    Ref<SceneObject> fullBag;
    Ref<ParticleImage> _coinBurst;
    Sprite _iconCoin, _auraCoin;

private:
    enum class Kind { Catch, Sale, FullBag };

    void ShowToast(Kind kind, std::string message);
    void ShowCatch(const FishInformation& fish, float weight);

    Tween hiding, announcing;
};

void BuildFishNotificationLayout(FishNotification& panel);

} // namespace Reelmoor
