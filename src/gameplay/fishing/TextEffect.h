#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

// The pooled word that rates a cast.
class TextEffect : public Component {
public:
    // Appears near the middle of the HUD, rises by `rise` canvas units, pops and returns to the pool.
    void Play(float rise);
};

} // namespace Reelmoor
