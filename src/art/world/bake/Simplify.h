#pragma once

#include "engine/render/MeshData.h"

namespace Reelmoor {

// A few dozen triangles with the mesh's outline and colours, for when it is a speck on the horizon.
// It is a stack of four-sided rings, so it suits what is solid and upright: houses, towers, rocks.
MeshData Silhouette(const MeshData& mesh);

// The mesh without its undersides and its faces of less than `area`: knobs, bevels, the edges of planks.
MeshData WithoutTrimmings(const MeshData& mesh, float area);

} // namespace Reelmoor
