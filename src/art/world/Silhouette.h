#pragma once

#include "engine/render/MeshData.h"

namespace Reelmoor {

// A few dozen triangles with the mesh's outline and colours, for when it is a speck on the horizon.
// It is a stack of four-sided rings, so it suits what is solid and upright: trees, houses, towers.
MeshData Silhouette(const MeshData& mesh);

} // namespace Reelmoor
