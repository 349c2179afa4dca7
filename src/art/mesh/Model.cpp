/*
 * Finds a model's anchors by name, and joins its pieces to the main mesh by moving each back to
 * its pivot.
 */
#include "art/mesh/Model.h"

#include <algorithm>

namespace Reelmoor {

const ModelAnchor* Model::FindAnchor(std::string_view name) const
{
    // The first of several equal names wins.
    const auto found = std::ranges::find(anchors, name, &ModelAnchor::name);
    return found == anchors.end() ? nullptr : &*found;
}

MeshData Model::Whole() const
{
    MeshData whole = mesh;
    for (const ModelPiece& piece : pieces)
        whole.Append(piece.mesh, Compose(piece.pivot));
    return whole;
}

} // namespace Reelmoor
