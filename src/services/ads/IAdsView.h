#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace Reelmoor {

// One ad format. What a format has no use for does nothing.
class IAdsView : public Referable {
public:
    virtual void Load() = 0;
    // The periodic load check.
    virtual void CheckLoad() {}
    virtual bool IsAdsLoaded() const = 0;
    virtual void Show(Action callback, const std::string& placement) = 0;
    virtual void ShowReplace(Action /*callback*/, const std::string& /*placement*/) {}
    virtual void Hide() {}
    virtual void UpdatePosition() {}
};

} // namespace Reelmoor
