#pragma once

#include "core/ui/BaseUI.h"
#include "data/types/ItemTypes.h"
#include "shop/cards/Unlocks.h"

#include <optional>

namespace Reelmoor {

class Image;
class Label;
class ParticleImage;
struct FinishWatchingAd;
struct ItemPurchasedEvent;

// How far an item is from being unlocked by ads, with a button for the next one, or the news that it is the player's.
// It stays enabled while hidden, since events are what open it.
class UpgradeBasePanel final : public BaseUI {
public:
    void ShowProgress(const FinishWatchingAd& event);
    void ShowPurchaseComplete(const ItemPurchasedEvent& event);
    void UpdateUI();

    void OnClickWatchAd();
    void OnClose();
    // True for the boy's outfits.
    static bool GetCharacterGender(CharacterType type);

    Ref<Image> itemIcon, fill;
    Ref<Label> title, fillPercent, videoText, congratsText, adText;
    Ref<SceneObject> ad, claim, progressBar;
    Ref<ParticleImage> confetti;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(float progress, std::string congratulation);
    static void OnAdPaid(unlocks::Item paidFor);

    std::optional<unlocks::Item> item; // of the last progress event
    int watchedAds = 0, totalAds = 0;
};

void BuildUpgradeLayout(UpgradeBasePanel& panel);

} // namespace Reelmoor
