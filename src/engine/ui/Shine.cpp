#include "engine/ui/Shine.h"

#include "engine/ui/Image.h"
#include "engine/ui/paint/Painter.h"

namespace Reelmoor {

void Shine::Paint(Painter& painter, const DrawState& state) const
{
    const auto* image = Object().Find<Image>();
    if (!image || !image->IsEnabled() || location <= 0 || location >= 1)
        return;

    const Rect rect = Rectangle().LocalRect();
    const Vec2 across = Normalized(Vec2(1, -0.45f));
    const float halfWidth = width * rect.Width() / 2;
    const float reach = glm::dot(glm::abs(across), rect.Size()) / 2 + halfWidth;
    const Vec2 middle = rect.Center() + across * Lerp(-reach, reach, location);
    // The gain washes the sprite out to its white silhouette.
    constexpr Brush light{.gain = 8, .additive = true};

    image->ForEachPiece(painter, state, [&](const Polygon& piece) {
        for (const Vec2 outward : {across, -across}) {
            Polygon half = piece;
            half.Cut(middle, outward);
            half.Cut(middle + outward * halfWidth, -outward);
            for (auto& [position, uv, color] : half.Corners()) {
                const float strength = InverseLerp(halfWidth, 0, glm::dot(position - middle, outward));
                color = colors::White.WithAlpha(color.a * brightness * strength);
            }
            painter.Draw(half, state, light);
        }
    });
}

} // namespace Reelmoor
