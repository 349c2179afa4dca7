#pragma once

#include "engine/base/Callback.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

#include <span>
#include <string_view>

namespace Reelmoor {

class Shader;
struct Lighting;

// One mesh of a frame. It points at what outlasts the frame's drawing.
struct MeshDraw {
    const Mesh* mesh;
    Mat4 transform;
    const Material* material;
    const Callback<std::span<Mat4>>* pose = nullptr;
    // Above 0 it is the mesh's outline that is drawn, this many metres wide.
    float outlineWidth = 0;
    Color outlineColor;
    bool dissolves = false;   // its sheer parts do; the shader for that is slower
    bool whollySheer = false; // and all of it is sheer
};

// Draws meshes, lit at their vertices, for one view.
class MeshPass {
public:
    MeshPass(const View& view, const Lighting& lighting);

    void Draw(const MeshDraw& draw);

private:
    Shader& Use(std::string_view variant);

    const View& view;
    const Lighting& lighting;
    Frustum frustum;
    Shader* shader = nullptr;
    std::string_view shaderVariant;
};

} // namespace Reelmoor
