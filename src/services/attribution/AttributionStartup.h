#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

// Starts the attribution service that needs a key.
class AttributionStartup : public Component {
public:
    std::string AppKey;

private:
    void Start() override;
};

} // namespace Reelmoor
