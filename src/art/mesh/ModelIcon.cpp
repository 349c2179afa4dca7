#include "art/mesh/ModelIcon.h"

#include "engine/render/Snapshot.h"

namespace Reelmoor {

namespace {

constexpr Color OutlineColor = Color::Rgb(0x1F2440);

bool IsSolid(const Bitmap& picture, int x, int y)
{
    constexpr int halfCovered = 100;
    return x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height() && picture.At(x, y).a > halfCovered;
}

// A soft-edged disc of opacity. A pixel that is only partly covered reaches less far, which keeps the outline smooth.
void StampDisc(Bitmap& outline, int x, int y, float radius)
{
    const int reach = int(radius) + 1;
    for (int row = std::max(y - reach, 0); row <= std::min(y + reach, outline.Height() - 1); ++row) {
        for (int column = std::max(x - reach, 0); column <= std::min(x + reach, outline.Width() - 1); ++column) {
            const float cover = Clamp01(radius - glm::length(Vec2(column - x, row - y)));
            std::uint8_t& alpha = outline.At(column, row).a;
            alpha = std::max(alpha, std::uint8_t(cover * 255));
        }
    }
}

} // namespace

Bitmap Outlined(const Bitmap& picture, float width)
{
    Bitmap outline(picture.Width(), picture.Height(), OutlineColor.WithAlpha(0));
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a == 0)
                continue;
            const bool isInside = IsSolid(picture, x - 1, y) && IsSolid(picture, x + 1, y) &&
                                  IsSolid(picture, x, y - 1) && IsSolid(picture, x, y + 1);
            if (isInside)
                outline.At(x, y).a = 255;
            else
                StampDisc(outline, x, y, width + picture.At(x, y).a / 255.f);
        }
    }
    outline.Blit(picture, 0, 0);
    return outline;
}

Bitmap RenderIcon(const MeshData& mesh, Vec3 view, int size)
{
    constexpr float fill = 0.92f, outlineShare = 0.016f;
    constexpr float fillLight = 0.3f; // or white bellies and sails would come out grey
    // The model turns rather than the camera, which has no roll. It ends up facing a camera on the +z side.
    const Quat turn = AngleAxis(view.z, axis::Forward) * AngleAxis(view.y, axis::Right) * AngleAxis(-view.x, axis::Up);
    MeshData posed;
    posed.Append(mesh, Compose({}, turn));
    for (Vertex& vertex : posed.vertices)
        vertex.glow = Lerp(vertex.glow, 1.f, fillLight);
    const Bitmap picture = Snapshot(posed, FrameMesh(posed, axis::Forward, 1, fill), {.width = size, .height = size});
    return Outlined(picture, std::min(float(size), 320.f) * outlineShare);
}

} // namespace Reelmoor
