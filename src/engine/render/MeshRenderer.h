#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <span>

namespace Reelmoor {

struct View;

// Draws a mesh where its object is, in one draw call.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = nullptr) : mesh(std::move(mesh)) {}

    std::shared_ptr<const Mesh> mesh;
    Material material;
    // For a jointed mesh: asked, only when it is drawn, for the matrix that takes each joint from rest to its
    // pose. The span holds Mesh::MaxJoints identities.
    Callback<std::span<Mat4>> pose;
    // Where the mesh has sheer things, whose vertices have no alpha. They dissolve rather than hide a camera's subject.
    std::vector<Bounds> sheerParts;
    // All of it dissolves so, whatever its vertices hold: a person who comes between the camera and its subject.
    bool isSheer = false;

    Color Tint() const { return material.tint; }
    void SetTint(Color value) { material.tint = value; }
    float Alpha() const { return material.tint.a; }
    void SetAlpha(float value) { material.tint.a = value; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    bool IsInTheWay(const View& view) const;
};

} // namespace Reelmoor
