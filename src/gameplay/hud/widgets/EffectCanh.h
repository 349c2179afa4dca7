#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Reelmoor {

// Keeps a material and a set of colours with an object. It has no behaviour of its own.
class EffectCanh : public Component {
public:
    std::vector<Color> colors;
    Material mat;
};

} // namespace Reelmoor
