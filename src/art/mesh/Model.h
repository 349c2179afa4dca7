#pragma once

#include "engine/render/MeshData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Reelmoor {

// A named point of a model: a rod's tip, a rider's spot.
struct ModelAnchor {
    std::string name;
    Vec3 position;
    Quat rotation;
};

// A part that moves by itself, such as a lid or a wing. Its mesh is measured from its pivot.
struct ModelPiece {
    std::string name;
    Vec3 pivot;
    MeshData mesh;
};

// What a recipe builds. assets/models/README.md describes recipes.
struct Model {
    MeshData mesh; // everything but the pieces
    std::vector<ModelPiece> pieces;
    std::vector<ModelAnchor> anchors;
    std::optional<Vec3> view; // yaw, pitch and roll of the camera that shows it best

    // Null when there is none of that name.
    const ModelAnchor* FindAnchor(std::string_view name) const;
    // The mesh with every piece at rest.
    MeshData Whole() const;
};

} // namespace Reelmoor
