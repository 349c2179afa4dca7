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

void RehearseMeshes()
{
    MeshData triangle;
    triangle.AddTriangle({-1, 0, 3}, {0, 1, 3}, {1, 0, 3}, colors::White);
    const Mesh mesh(triangle);
    const Material solid, glass{.transparent = true};
    const Callback<std::span<Mat4>> atRest(&Graphics::Current(), [](std::span<Mat4>) {});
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
    return {
        loadParticles, RehearseSea, loadClouds, RehearseMeshes, rehearseSky, RehearseEffects, Shader::ReleaseCompiler,
    };
}

} // namespace Reelmoor
