#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/MeshData.h"

namespace Reelmoor {

// A view is a camera's yaw, pitch and roll, as in a recipe: yaw 0 sees the front (+z) and 90 the +x side,
// pitch looks down, and roll leans the model clockwise.
inline const Vec3 ThreeQuarterView{35, 18, 0};

// The mesh, filling a transparent square, with a dark outline that sets it off from any background. Main thread only.
Bitmap RenderIcon(const MeshData& mesh, Vec3 view = ThreeQuarterView, int size = 256);

// The same outline, `width` pixels wide, round whatever a picture shows.
Bitmap Outlined(const Bitmap& picture, float width);

} // namespace Reelmoor
