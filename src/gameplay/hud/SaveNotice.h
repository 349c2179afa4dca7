#pragma once

#include "core/ui/BaseUI.h"

namespace Reelmoor {

// Tells the player, once each time it begins, that the save cannot be written. Play goes on, and what is
// earned meanwhile is written when the device has room again.
class SaveNotice : public BaseUI {
public:
    // Called every frame with whether the save is failing.
    void Follow(bool isFailing);

private:
    bool wasFailing = false;
    Tween ending;
};

void BuildSaveNoticeLayout(SaveNotice& notice);

} // namespace Reelmoor
