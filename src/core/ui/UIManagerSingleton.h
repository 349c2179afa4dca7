#pragma once

#include "core/singleton/Singleton.h"
#include "core/ui/IUiManager.h"
#include "core/ui/UIBackground.h"

#include <queue>

namespace Reelmoor {

// The base of the UI root. It lends dim backgrounds to the panels under it, cloning more as they run out.
template <class T>
class UIManagerSingleton : public Singleton<T>, public IUiManager {
public:
    bool isUseBackground = true;
    Ref<UIBackground> background; // the template, and one of the backgrounds

    void Init() override { InitBackgroundQueue(1); }

    void InitBackgroundQueue(int count) override
    {
        if (!isUseBackground)
            return;
        if (!background) {
            Log::Error("No background attached");
            return;
        }
        backgroundQueue = {};
        for (int i = 0; i < count; ++i)
            AddClone();
        HideBackgroundPanel(*background, true);
    }

    UIBackground* GetBackgroundPanel() override
    {
        if (!isUseBackground || !background)
            return nullptr;
        if (backgroundQueue.empty())
            AddClone();
        UIBackground* oldest = backgroundQueue.front();
        backgroundQueue.pop();
        return oldest;
    }

    void HideBackgroundPanel(UIBackground& panel, bool instantAction) override
    {
        panel.Hide(instantAction);
        backgroundQueue.push(panel);
    }

private:
    void AddClone() { HideBackgroundPanel(background->Clone(this->Object()), true); }

    std::queue<Ref<UIBackground>> backgroundQueue;
};

} // namespace Reelmoor
