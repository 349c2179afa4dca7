#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/MeshData.h"
#include "engine/render/View.h"

namespace Reelmoor {

struct SnapshotSettings {
    int width = 256, height = 256;
    int supersample = 2; // drawn this many times larger each way, then averaged
    Color background = colors::Clear;
    // Under the world's sky, sun and haze. Otherwise the sun shines over the viewer's left shoulder.
    bool outdoors = false;
};

// Draws a mesh alone, with the game's lighting, for an icon or a contact sheet. It needs no running game or
// window and may be called in the middle of a frame, on the main thread. The view's aspect is the picture's.
Bitmap Snapshot(const MeshData& mesh, View view, const SnapshotSettings& settings = {});

// The view from the side `towardsViewer` in which the mesh is centred and takes up `fill` of the picture.
View FrameMesh(const MeshData& mesh, Vec3 towardsViewer, float aspect = 1, float fill = 0.9f, float fieldOfView = 25);

} // namespace Reelmoor
