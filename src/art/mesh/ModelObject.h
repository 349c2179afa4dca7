#pragma once

#include "engine/render/MeshRenderer.h"

#include <string_view>

namespace Reelmoor {

// Makes `object` show a model of the library. Each piece and each anchor becomes a child of that name, with a
// piece's origin on its pivot. Returns the object's own renderer, which draws everything but the pieces.
MeshRenderer& AttachModel(SceneObject& object, std::string_view model);
// Does the slow part of that ahead of time, on any thread.
void PrepareModel(std::string_view model);

// A model with its pieces at rest, as one mesh that every caller shares: for a display or a preview.
std::shared_ptr<const Mesh> WholeMesh(std::string_view model);

} // namespace Reelmoor
