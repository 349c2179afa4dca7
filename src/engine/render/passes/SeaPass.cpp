#include "engine/render/passes/SeaPass.h"

#include "engine/base/Generator.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/passes/RadialGrid.h"
#include "engine/render/passes/WorldShader.h"

namespace Reelmoor {
namespace {

constexpr int WaveTextureSize = 256;

// A tiling sum of waves, about 0 to 1, each with up to `most` crests across the tile.
class Ripples {
public:
    Ripples(Generator& chance, float least, float most)
    {
        for (int i = 0; i < Count; ++i) {
            const float bearing = (float(i) + chance.Value()) * Pi / Count;
            const Vec2 crests = glm::round(Vec2(std::cos(bearing), std::sin(bearing)) * chance.Range(least, most));
            waves[i] = Vec3(crests, chance.Value()) * (2 * Pi);
        }
    }

    float At(Vec2 uv) const
    {
        float sum = 0;
        for (const Vec3 wave : waves)
            sum += std::sin(glm::dot(wave, Vec3(uv, 1)));
        return 0.5f + sum / (Count + 2);
    }

private:
    static constexpr int Count = 9;
    std::array<Vec3, Count> waves;
};

// Red is the swell, green the ripples on it, blue the grain that glints.
Bitmap MakeWaves()
{
    Generator chance(11);
    const Ripples swell(chance, 1, 4), ripples(chance, 5, 11), grain(chance, 24, 48);
    Bitmap bitmap(WaveTextureSize, WaveTextureSize);
    for (int y = 0; y < WaveTextureSize; ++y)
        for (int x = 0; x < WaveTextureSize; ++x) {
            const Vec2 uv = Vec2(x, y) / float(WaveTextureSize);
            bitmap.At(x, y) = Bitmap::Pixel::From({swell.At(uv), ripples.At(uv), grain.At(uv)});
        }
    return bitmap;
}

// Rings that double in radius follow the haze closely with few triangles.
Geometry MakeSheet()
{
    std::vector<Vec2> rings{Vec2(0)};
    for (int halvings = 9; halvings >= 0; --halvings)
        rings.emplace_back(std::ldexp(1.f, -halvings), 0);
    return MakeRadialGrid(rings, 16);
}

// How far through its cycle something with that period is. Wrapped here, as a float would run out of digits.
float Cycle(double time, double period)
{
    return float(std::fmod(time / period, 1));
}

} // namespace

void DrawSea(const SeaDraw& sea, const View& view, const Lighting& lighting, double time)
{
    static const Geometry sheet = MakeSheet();
    static const Texture waves(MakeWaves(), {.mipmaps = true, .repeat = true, .premultiply = false});
    // A little low, so that ripples and wakes placed at the level itself show.
    constexpr float sink = 0.04f;

    UseInWorld(Shader::Get("sea"), view, lighting)
        .Set("level", sea.level - sink)
        .Set("radius", view.farClip * 0.97f)
        .Set("shallow", sea.shallow)
        .Set("middle", sea.middle)
        .Set("deep", sea.deep)
        .Set("shoresArea", sea.shoresArea)
        .Set("drift", Vec4(Cycle(time, 53), Cycle(time, 89), -Cycle(time, 71), Cycle(time, 47)))
        .Set("surf", Cycle(time, 4.5))
        .Set("lap", std::sin(Cycle(time, 4.5) * 2 * Pi))
        .Set("shores", 0)
        .Set("waves", 1);
    waves.Bind(1);
    sea.shores->Bind(0);
    gl::SetState({.blend = true, .depth = gl::Depth::TestAndWrite});
    sheet.Draw();
}

} // namespace Reelmoor
