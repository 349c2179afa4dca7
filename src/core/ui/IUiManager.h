#pragma once

namespace Reelmoor {

class UIBackground;

// The UI root, as the panels under it see it.
class IUiManager {
public:
    virtual void InitBackgroundQueue(int count) = 0;
    // A hidden background for a panel about to be shown; null when the root provides none.
    virtual UIBackground* GetBackgroundPanel() = 0;
    virtual void HideBackgroundPanel(UIBackground& panel, bool instantAction) = 0;

protected:
    ~IUiManager() = default;
};

} // namespace Reelmoor
