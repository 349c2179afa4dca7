#pragma once

namespace Reelmoor {

// How far the player has come in the first-fishing tutorial.
struct TutorialProfile {
    bool isClickThrowBait = false;
    bool isPullFishUp = false;
    bool isTutorialComplete = false;

    void Load();
    // Does not flush.
    void Save() const;
};

} // namespace Reelmoor
