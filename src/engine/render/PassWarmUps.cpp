#include "engine/render/PassWarmUps.h"

#include "engine/render/Graphics.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/passes/DrawList.h"
#include "engine/render/passes/SkyPass.h"

namespace Reelmoor {
namespace {

void Rehearse(const DrawList& list)
{
    constexpr int side = 16;
    Framebuffer buffer(side, side);
    const Framebuffer::Binding binding(buffer);
    list.Draw();
    gl::Finish();
}

// Outlines apart, since each step should be short and they are seen later.
void RehearseMeshes(bool outlines)
{
    MeshData triangle;
    triangle.AddTriangle({-1, 0, 3}, {0, 1, 3}, {1, 0, 3}, colors::White);
    const Mesh mesh(triangle);
    const Material solid, glass{.transparent = true};
    const Callback<std::span<Mat4>> atRest(&Graphics::Current(), [](std::span<Mat4>) {});
    constexpr float outlineWidth = 0.05f;
    if (outlines) {
        Rehearse({.background = colors::Clear,
                  .meshes = {{.mesh = &mesh, .material = &solid, .outlineWidth = outlineWidth},
                             {.mesh = &mesh, .material = &solid, .pose = &atRest, .outlineWidth = outlineWidth}}});
        return;
    }
    Rehearse(
        {.background = colors::Clear,
         .meshes = {{&mesh, {}, &solid},
                    {&mesh, {}, &glass},
                    {&mesh, {}, &solid, &atRest},
                    {.mesh = &mesh, .material = &solid, .dissolves = true},
                    {.mesh = &mesh, .material = &solid, .pose = &atRest, .dissolves = true, .whollySheer = true}}});
}

void RehearseSea()
{
    const Texture shores(Bitmap(3, 3, colors::White));
    Rehearse({.background = colors::Clear, .sea = SeaDraw{.level = -1, .shores = &shores}});
}

void RehearseEffects()
{
    DrawList list{.background = colors::Clear};
    list.effects.AddQuad(axis::Forward, axis::Right, axis::Up, SpriteBatch::AtlasPatch(ParticlePicture::Glow),
                         colors::White);
    Rehearse(list);
}

} // namespace

// One slow thing a step, since a step's frame cannot end before it does: the driver compiles a program only when
// first asked, and a picture is drawn from its file only when first needed. The slowest come first, each in a frame of
// its own, as a frame begins no step once its share is spent.
std::vector<std::function<void()>> PassWarmUps()
{
    const auto loadParticles = [] { SpriteBatch::ParticleAtlas(); };
    const auto loadClouds = [] { CloudTexture(); };
    const auto rehearseSky = [] { Rehearse({}); };
    const auto rehearseMeshes = [] { RehearseMeshes(false); };
    const auto rehearseOutlines = [] { RehearseMeshes(true); };
    return {
        loadParticles, RehearseSea,     loadClouds,       rehearseMeshes,
        rehearseSky,   RehearseEffects, rehearseOutlines, Shader::ReleaseCompiler,
    };
}

} // namespace Reelmoor
