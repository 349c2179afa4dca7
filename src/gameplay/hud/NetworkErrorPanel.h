#pragma once

#include "core/ui/BaseUI.h"

namespace Reelmoor {

// Covers the game while the device is offline.
class NetworkErrorPanel : public BaseUI {
public:
    void SetShow()
    {
        if (!IsActive)
            Show();
    }

    void SetHide() { Hide(); }
    // It comes back by itself if the device is still offline.
    void OnTap() { Hide(); }

    void OnInAnimationStart() override { IsActive = true; }
    void OnOutAnimationFinish() override { IsActive = false; }

    bool IsActive = false; // from the start of its showing to the end of its hiding
};

void BuildNetworkErrorLayout(NetworkErrorPanel& panel);

} // namespace Reelmoor
