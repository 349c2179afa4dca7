#include "engine/render/PassWarmUps.h"

#include "engine/render/Graphics.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Gl.h"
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

// Each of the ways a mesh is drawn, which the driver compiles apart.
enum class MeshWay { Solid, Glass, Posed, Dissolving, PosedSheer, Outlined, PosedOutlined };

void RehearseMesh(MeshWay way)
{
    MeshData triangle;
    triangle.AddTriangle({-1, 0, 3}, {0, 1, 3}, {1, 0, 3}, colors::White);
    const Mesh mesh(triangle);
    const Material solid, glass{.transparent = true};
    const Callback<std::span<Mat4>> atRest(&Graphics::Current(), [](std::span<Mat4>) {});
    constexpr float outlineWidth = 0.05f;
    MeshDraw draw{.mesh = &mesh, .material = &solid};
    switch (way) {
    case MeshWay::Solid: break;
    case MeshWay::Glass: draw.material = &glass; break;
    case MeshWay::Posed: draw.pose = &atRest; break;
    case MeshWay::Dissolving: draw.dissolves = true; break;
    case MeshWay::PosedSheer:
        draw.pose = &atRest;
        draw.dissolves = true;
        draw.whollySheer = true;
        break;
    case MeshWay::Outlined: draw.outlineWidth = outlineWidth; break;
    case MeshWay::PosedOutlined:
        draw.pose = &atRest;
        draw.outlineWidth = outlineWidth;
        break;
    }
    Rehearse({.background = colors::Clear, .meshes = {draw}});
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
    // A textured line's picture repeats along it, which the driver compiles apart.
    const Texture repeating(Bitmap(4, 4, colors::White), {.repeat = true});
    list.textured.push_back({&repeating});
    list.textured.back().batch.AddQuad(axis::Forward, axis::Right, axis::Up, {{0, 0}, {1, 1}}, colors::White);
    Rehearse(list);
}

} // namespace

// One slow thing a step, since a step's frame cannot end before it does: the driver compiles a program only when
// first asked, which on a first run takes it up to 200 ms, and a picture is drawn from its file only when first needed.
// The slowest come first, each in a frame of its own, as a frame begins no step once its share is spent. Outlines come
// last, since they are seen later.
std::vector<std::function<void()>> PassWarmUps()
{
    using enum MeshWay;
    const auto mesh = [](MeshWay way) { return [way] { RehearseMesh(way); }; };
    return {
        [] { SpriteBatch::ParticleAtlas(); },
        RehearseSea,
        [] { CloudTexture(); },
        mesh(Solid),
        mesh(Glass),
        mesh(Posed),
        mesh(Dissolving),
        mesh(PosedSheer),
        [] { Rehearse({}); }, // the sky
        RehearseEffects,
        mesh(Outlined),
        mesh(PosedOutlined),
    };
}

} // namespace Reelmoor
