#pragma once

#include "engine/render/MeshData.h"

namespace Reelmoor {

// A cheaper form for the distance: corners of one joint that lie within `reach` metres of each other are merged,
// and the triangles that this flattens are dropped.
MeshData Coarsened(const MeshData& mesh, float reach);

} // namespace Reelmoor
