#pragma once

#include "art/sound/SoundRecipe.h"
#include "engine/audio/AudioClip.h"

namespace Reelmoor {

// The same recipe always gives the same samples. Safe on any thread.
AudioClip::Samples Synthesise(const SoundRecipe& recipe);

} // namespace Reelmoor
