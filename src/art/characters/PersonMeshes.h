#pragma once

#include "art/characters/Look.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Runtime.h"

#include <map>
#include <mutex>
#include <optional>

namespace Reelmoor {

// The composed figures, shared by all who look the same. A mesh is held only for as long as somebody wears it,
// since a wardrobe session goes through hundreds, except those made ahead for the first view of a scene that is
// still being built: each takes milliseconds, which that view's frame would otherwise spend.
class PersonMeshes : public System {
public:
    static PersonMeshes& Current() { return Runtime::Get<PersonMeshes>(); }

    std::shared_ptr<const Mesh> Get(const Look& look, bool isDistant);
    // On any thread. The mesh is kept until a few seconds after the first person is drawn.
    void MakeAhead(const Look& look, bool isDistant);

    void Run(Phase phase) override;
    PhaseSet Phases() const override { return {Phase::Destruction}; }

private:
    using Key = std::pair<Look, bool>;

    std::map<Key, std::weak_ptr<const Mesh>> worn;
    std::mutex aheadMutex; // guards the two below
    std::map<Key, std::shared_ptr<const Mesh>> ahead;
    bool isDoneAhead = false;
    std::optional<double> firstWorn; // in real time
};

} // namespace Reelmoor
