/*
 * Draws the sky in layers: a gradient dome, then the sun if the view is turned towards it, then
 * the clouds over both. The sun and clouds are flat quads hung around the eye just inside the far
 * clip distance, rebuilt into a sprite batch at each call. Nothing is remembered about the clouds
 * between calls, as their places follow from a fixed seed and the time.
 */
#include "engine/render/passes/SkyPass.h"

#include "engine/base/Generator.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/passes/RadialGrid.h"
#include "engine/render/passes/SpriteBatch.h"
#include "engine/render/passes/WorldShader.h"

namespace Reelmoor {
namespace {

constexpr int CloudShapes = 4; // rows of the texture
constexpr float CloudAspect = 0.4f;

// Clouds of one size, spread round the sky. Angles are above the horizon.
struct CloudBelt {
    int count;
    // The least and the greatest, in degrees.
    Vec2 elevation, width;
    float opacity, degreesPerSecond;
};

// From the horizon upwards, clouds get fewer, larger, denser and faster. The batch keeps this
// order, so the higher belts are painted over the lower.
constexpr CloudBelt Belts[] = {
    {13, {1.2f, 3.5f}, {9, 16}, 0.7f, 0.03f},
    {9, {8, 16}, {14, 24}, 0.95f, 0.09f},
    {5, {23, 36}, {22, 30}, 1, 0.16f},
};

Geometry MakeDome()
{
    std::vector<Vec2> rings;
    // It starts a little below the horizon, where the sea's edge covers it.
    for (const float degrees : {-5.f, 0.f, 2.f, 5.f, 10.f, 18.f, 30.f, 50.f, 90.f})
        rings.emplace_back(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    return MakeRadialGrid(rings, 12);
}

// Adds a picture that hangs in the sky, `degrees` wide.
void Hang(SpriteBatch& batch, const View& view, Quat direction, Vec2 degrees, SpriteBatch::Patch patch, Color color)
{
    // Short of the far plane, which leaves room for the corners of a wide quad.
    const float distance = view.farClip * 0.9f;
    // The angle in radians times the distance gives the width: 8 degrees at 900 is about 126, so
    // 63 to each side.
    const Vec2 half = glm::radians(degrees) * (distance / 2);
    batch.AddQuad(view.position + direction * axis::Forward * distance, direction * axis::Right * half.x,
                  direction * axis::Up * half.y, patch, color);
}

SpriteBatch Clouds(const View& view, double time)
{
    SpriteBatch batch;
    // The same seed at each call gives each cloud the same numbers again. One more draw in the
    // loop, or another order, would rearrange the sky.
    Generator chance(7);
    for (const CloudBelt& belt : Belts)
        for (int i = 0; i < belt.count; ++i) {
            // Each cloud strays within the first 0.7 of its own slot: of 9 clouds, number 2 starts
            // between 80 and 108 degrees. The drift is wrapped while still a double, so a long
            // running time doesn't make it jerky.
            const float bearing = (float(i) + chance.Range(0, 0.7f)) * 360 / float(belt.count) +
                                  float(std::fmod(time * belt.degreesPerSecond, 360));
            const float elevation = chance.Range(belt.elevation.x, belt.elevation.y);
            const float width = chance.Range(belt.width.x, belt.width.y);
            // A left of 1 makes the patch run from 1 back to 0, which mirrors the cloud.
            const float row = float(i % CloudShapes), left = float(chance.Int(0, 2));
            Hang(batch, view, FromEuler({-elevation, bearing, 0}), {width, width * CloudAspect},
                 {{left, row / CloudShapes}, {1 - left, (row + 1) / CloudShapes}},
                 colors::White.WithAlpha(belt.opacity));
        }
    return batch;
}

SpriteBatch Sun(const View& view, Vec3 toSun)
{
    SpriteBatch batch;
    const Quat direction = LookRotation(toSun);
    // The glow goes in first, so that the smaller disc lies on top of it.
    Hang(batch, view, direction, Vec2(36), SpriteBatch::AtlasPatch(ParticlePicture::Glow), Color::Rgb(0xFFF3C4, 0.8f));
    Hang(batch, view, direction, Vec2(8), SpriteBatch::AtlasPatch(ParticlePicture::Disc), Color::Rgb(0xFFFDEB));
    return batch;
}

} // namespace

void DrawSky(const View& view, const Lighting& lighting, double time)
{
    static const Geometry dome = MakeDome();
    UseInWorld(Shader::Get("sky", "color"), view, lighting)
        .Set("zenith", lighting.zenith)
        .Set("sky", lighting.sky)
        .Set("horizon", lighting.horizon);
    gl::SetState({.depth = gl::Depth::Test});
    dome.Draw();

    // The sprites hang almost at the far clip distance, where haze would tint them like distant
    // land.
    Lighting clearAir = lighting;
    clearAir.hazeDistance = NoHaze;
    // For unit vectors this is an angle below about 73 degrees, wide enough for the glow to show
    // before the sun itself is in view.
    if (glm::dot(view.Forward(), lighting.toSun) > 0.3f)
        Sun(view, lighting.toSun).Draw(SpriteBatch::ParticleAtlas(), view, clearAir);
    Clouds(view, time).Draw(CloudTexture(), view, clearAir);
}

const Texture& CloudTexture()
{
    return SpriteBatch::LoadTexture("textures/clouds.svg", {.mipmaps = true});
}

} // namespace Reelmoor
