#pragma once

#include "core/ui/BaseUI.h"
#include "data/config/FishConfig.h"

#include <deque>

namespace Reelmoor {

class Image;
class Label;

// The popup for a species caught for the first time, which pays its gems. A claim not yet made is owed by the save
// and offered again at the next start.
class NewFishPanel : public BaseUI {
public:
    static constexpr int AdMultiplier = 3;

    // In the frame that saves the catch of a new species, so that the species and its claim are committed together.
    static void Owe(FishType species);
    // At start: the claims that a game that ended before the player made them still owes.
    void OfferOwed();

    // A fish that comes while the popup is open waits its turn.
    void ShowPanel(Action callback, const FishInformation& fish);
    void Claim();
    void WatchVideo();

    Ref<Image> newFishImage, aura;
    Ref<Label> fishName, rarity, defaultGemReward, trippleGemReward;

private:
    void OnOutAnimationFinish() override;
    void ShowNext();

    std::optional<FishInformation> _currentFish;
    std::deque<FishInformation> waiting;
};

void BuildNewFishLayout(NewFishPanel& panel);

} // namespace Reelmoor
