/*
 * Turns an image's settings into textured polygons. ForEachPiece picks the source (camera picture,
 * then sprite, then plain colour), builds one quad or up to nine slices, and sends each through a
 * closing step that flips, tints and cuts it before the callback gets it. Paint is the same walk
 * with a callback that draws, so effects that call ForEachPiece get the very shapes that are
 * painted.
 */
#include "engine/ui/Image.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/paint/Painter.h"

namespace Reelmoor {
namespace {

using Take = std::function<void(Polygon)>;

// At 0.25 from the left, a rectangle 200 wide loses 150 from its right end. Radial comes back
// whole, since CutWedge trims it later.
Rect FilledPart(Rect rect, Image::Fill fill, float amount)
{
    const Vec2 missing = rect.Size() * (1 - amount);
    switch (fill) {
    case Image::Fill::FromLeft: rect.max.x -= missing.x; break;
    case Image::Fill::FromRight: rect.min.x += missing.x; break;
    case Image::Fill::FromBottom: rect.max.y -= missing.y; break;
    case Image::Fill::FromTop: rect.min.y += missing.y; break;
    case Image::Fill::Radial: break;
    }
    return rect;
}

// As two halves, each of which is convex.
void CutWedge(const Polygon& piece, Vec2 center, float amount, const Take& take)
{
    // Square to a clock hand after that many turns, pointing the way the hand moves: 0 gives (1,
    // 0) and a quarter gives (0, -1).
    const auto clockwise = [](float turns) { return Vec2(std::cos(2 * Pi * turns), -std::sin(2 * Pi * turns)); };
    for (const float from : {0.f, 0.5f}) {
        if (amount <= from)
            break;
        Polygon half = piece;
        half.Cut(center, clockwise(from));
        if (amount < from + 0.5f)
            half.Cut(center, -clockwise(amount));
        take(half);
    }
}

// What the corners are scaled by so that they fit, keeping their shape.
float CornerScale(const Insets& borders, Vec2 room, float wanted)
{
    // The floor stops a division by zero on an axis without borders. Borders of 40 in a room of 20
    // give 0.5.
    const Vec2 fit = room / glm::max(borders.Total(), 1e-3f);
    return std::min({wanted, fit.x, fit.y});
}

void Slice(const Rect& rect, const Rect& uv, const SpriteArt& art, float cornerScale, const Take& take)
{
    const Rect inner = (art.borders * cornerScale).Shrink(rect), artInner = art.borders.Shrink({{}, art.size});
    const Vec2 points[] = {rect.min, inner.min, inner.max, rect.max};
    // The picture is split at the art's own borders, whatever the corner scale: a left border of
    // 20 in art 100 wide puts the second point at 0.2 of the uv width.
    const Vec2 uvs[] = {uv.min, uv.min + uv.Size() * artInner.min / art.size,
                        uv.min + uv.Size() * artInner.max / art.size, uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
            if (!cell.IsEmpty())
                take(Polygon::Quad(cell, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, {}));
        }
    }
}

} // namespace

void Image::SetSprite(Sprite value)
{
    emptied = !value;
    sprite = std::move(value);
}

void Image::SetNativeSize()
{
    if (sprite)
        Rectangle().SetSize(SpriteLibrary::Current().Find(sprite).size);
}

void Image::Paint(Painter& painter, const DrawState& state) const
{
    const Brush brush{.additive = additive, .texture = texture ? &texture->Buffer().Picture() : nullptr};
    ForEachPiece(painter, state, [&](const Polygon& piece) { painter.Draw(piece, state, brush); });
}

void Image::ForEachPiece(Painter& painter, const DrawState& state, const Take& take) const
{
    if (Alpha() <= 0 || fillAmount <= 0 || (emptied && !texture) || Rectangle().LocalRect().IsEmpty())
        return;
    const SpriteArt* art = sprite && !texture ? &SpriteLibrary::Current().FindInTime(sprite) : nullptr;
    if (art && !art->pixels)
        return;

    const Rect rect = PictureRect(texture ? Vec2(texture->Width(), texture->Height()) : art ? art->size : Vec2(1));
    const Rect filled = FilledPart(rect, fill, fillAmount);
    const bool greyed = grey || state.grey;
    const Color top = greyed ? Tint().Greyed() : Tint(), bottom = top * bottomTint.value_or(Color());
    const Take finish = [&](Polygon piece) {
        for (auto& [position, uv, color] : piece.Corners()) {
            // Positions are mirrored and uvs are not, which turns the picture round. This comes
            // before the colour and the cuts, so bottomTint stays at the bottom and a fill starts
            // at its named edge whatever the flip.
            position = rect.Center() + (position - rect.Center()) * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
            color = Lerp(bottom, top, InverseLerp(rect.min.y, rect.max.y, position.y));
        }
        if (fillAmount < 1 && fill == Fill::Radial)
            return CutWedge(piece, rect.Center(), fillAmount, take);
        if (fillAmount < 1)
            piece.CutTo(filled);
        take(piece);
    };

    const float density = painter.PixelsPerUnit(state);
    if (!art) {
        finish(Polygon::Quad(rect, texture ? Rect{{0, 0}, {1, 1}} : painter.Solid(), {}));
    } else if (art->borders.Total() == Vec2()) {
        finish(Polygon::Quad(rect, painter.Picture(*art, rect.Size() * density, greyed), {}));
    } else {
        // A bar is drawn shorter, which keeps its round end, and only cut once its ends meet.
        const float scale = CornerScale(art->borders, rect.Size(), borderScale);
        // The fill at which the ends meet. Ends of 20 each on a bar of 200 give 0.2, so a fill of
        // 0.1 is sliced 40 long and then cut to 20 by finish.
        const Vec2 least = art->borders.Total() * scale / rect.Size();
        const bool sideways = fill == Fill::FromLeft || fill == Fill::FromRight;
        const Rect shortened = FilledPart(rect, fill, std::max(fillAmount, sideways ? least.x : least.y));
        const Rect uv = painter.Picture(*art, art->size * scale * density, greyed);
        // A shortened bar would be mirrored about the whole rectangle's centre and land away from
        // the part that finish keeps, so a flipped one is sliced whole and only cut.
        Slice(flipX || flipY ? rect : shortened, uv, *art, scale, finish);
    }
}

Rect Image::PictureRect(Vec2 pictureSize) const
{
    const Rect rect = Rectangle().LocalRect();
    const Vec2 fit = rect.Size() / pictureSize;
    return preserveAspect ? Rect::Around(rect.Center(), pictureSize * std::min(fit.x, fit.y)) : rect;
}

} // namespace Reelmoor
