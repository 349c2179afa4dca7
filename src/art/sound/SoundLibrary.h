#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Runtime.h"

#include <map>

namespace Reelmoor {

// Every sound under assets/sounds, named by its file and entry: "effects/Cast", "pets/Fox", "music/HarbourStroll".
class SoundLibrary : public System {
public:
    // Throws a ContentError for a broken recipe.
    SoundLibrary();

    static SoundLibrary& Current() { return Runtime::Get<SoundLibrary>(); }

    // Null when there is no such sound.
    SharedClip Find(std::string_view name) const;
    // Throws a ContentError instead.
    SharedClip Get(std::string_view name) const;
    // Those whose names start so, in the order of their names.
    std::vector<SharedClip> All(std::string_view prefix = {}) const;

private:
    std::map<std::string, SharedClip, std::less<>> clips;
};

// One tune after another, each faded at its ends.
SharedClip Medley(const std::vector<SharedClip>& tunes);

} // namespace Reelmoor
