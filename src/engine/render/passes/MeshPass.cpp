/*
 * Draws meshes one by one in the order they are given. Each draw picks a shader variant, sends
 * what belongs to that mesh, sets the GL state and then draws the hull or the surface. View and
 * lighting are sent just when the variant changes, so neighbouring draws of one variant are
 * cheaper. For the same reason no other program may be put in use between two draws of one pass.
 */
#include "engine/render/passes/MeshPass.h"

#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/passes/WorldShader.h"

namespace Reelmoor {
namespace {

gl::State StateFor(const MeshDraw& draw)
{
    // A negative determinant means a mirroring transform, such as a scale of (-1, 1, 1), which
    // reverses the winding of the triangles. Outline and mirroring each swap the culled side, so a
    // mirrored outline is back to culling back faces.
    const bool isOutline = draw.outlineWidth > 0, isMirrored = glm::determinant(glm::mat3(draw.transform)) < 0;
    const bool blend = !isOutline && draw.material->IsBlended();
    // An outline is the inside of an inflated copy.
    const gl::Cull hidden = isOutline != isMirrored ? gl::Cull::Front : gl::Cull::Back;
    // Blended surfaces leave depth unwritten, so they do not hide what is drawn behind them later.
    // An outline ignores doubleSided: with both sides drawn, the inflated copy would cover its
    // mesh.
    return {blend, blend ? gl::Depth::Test : gl::Depth::TestAndWrite,
            draw.material->doubleSided && !isOutline ? gl::Cull::None : hidden};
}

// By what a draw needs. Most draws need none, and each costs the vertex shader some work at every vertex.
std::string_view VariantFor(bool jointed, bool dissolves, bool isOutline)
{
    // The order follows the bits below: 1 for joints, 2 for dissolving, 4 for an outline. A
    // jointed outline is 1 + 4 = 5, "JOINTED OUTLINE".
    static constexpr std::array<std::string_view, 8> variants{
        "",        "JOINTED",         "DISSOLVING",         "JOINTED DISSOLVING",
        "OUTLINE", "JOINTED OUTLINE", "DISSOLVING OUTLINE", "JOINTED DISSOLVING OUTLINE"};
    return variants[int(jointed) | int(dissolves) << 1 | int(isOutline) << 2];
}

} // namespace

MeshPass::MeshPass(const View& view, const Lighting& lighting) : view(view), lighting(lighting), frustum(view) {}

void MeshPass::Draw(const MeshDraw& draw)
{
    const bool jointed = draw.pose && *draw.pose, isOutline = draw.outlineWidth > 0;
    Shader& program = Use(VariantFor(jointed, draw.dissolves, isOutline));
    if (draw.dissolves)
        program.Set("sheer", float(draw.whollySheer));
    if (jointed) {
        std::array<Mat4, Mesh::MaxJoints> joints;
        (*draw.pose)(joints);
        // The pose is handed room for MaxJoints matrices, but just those the mesh has are placed
        // and sent. There must be at least one, as Set reads the first.
        const auto used = std::span(joints).first(draw.mesh->JointCount());
        for (Mat4& joint : used)
            joint = draw.transform * joint;
        program.Set("placements", used);
    } else {
        program.Set("placements", draw.transform);
    }
    const Material& material = *draw.material;
    // An outline counts as opaque even on a blended material, to match StateFor, which turns
    // blending off for it.
    program.Set("tint", isOutline ? draw.outlineColor : material.tint)
        .Set("glow", material.glow)
        .Set("opaque", float(isOutline || !material.IsBlended()))
        .Set("additive", float(!isOutline && material.additive));
    if (isOutline)
        program.Set("outlineWidth", draw.outlineWidth);
    gl::SetState(StateFor(draw));
    // A posed mesh leaves the bounds of its pieces.
    if (isOutline)
        draw.mesh->DrawHull();
    else if (jointed)
        draw.mesh->DrawSurface();
    else
        draw.mesh->DrawSurface(frustum, draw.transform);
}

Shader& MeshPass::Use(std::string_view variant)
{
    // Variants are views of string literals, so the one kept here stays valid between draws.
    if (!shader || shaderVariant != variant) {
        shader = &UseInWorld(Shader::Get("mesh", "color", variant), view, lighting)
                      .Set("clearing", view.Clearing())
                      .Set("sunColor", lighting.sun)
                      .Set("skyFill", lighting.skyFill)
                      .Set("equatorFill", lighting.equatorFill)
                      .Set("groundFill", lighting.groundFill);
        shaderVariant = variant;
    }
    return *shader;
}

} // namespace Reelmoor
