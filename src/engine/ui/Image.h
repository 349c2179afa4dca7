#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <optional>

namespace Reelmoor {

class RenderTexture;
struct Polygon;

// A sprite, a camera's picture or, with neither, a plain colour. A sprite with borders is drawn nine-sliced.
class Image : public Graphic {
public:
    // Where a partly filled image starts. Radial runs clockwise from the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Radial };

    explicit Image(Sprite sprite = {}, Color tint = {}) : sprite(std::move(sprite)) { SetTint(tint); }

    Fill fill = Fill::FromLeft;
    bool preserveAspect = false;
    bool flipX = false, flipY = false;
    bool grey = false;
    bool additive = false;                  // adds light, for glows
    float borderScale = 1;                  // of a sliced sprite's corners
    std::optional<Color> bottomTint;        // multiplied in towards the bottom edge
    std::shared_ptr<RenderTexture> texture; // drawn in place of the sprite

    const Sprite& GetSprite() const { return sprite; }
    // An empty sprite set here draws nothing; only an image made without one is a plain colour.
    void SetSprite(Sprite value);
    // Gives the rectangle the sprite's own size.
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    void Paint(Painter& painter, const DrawState& state) const override;
    // The textured pieces that Paint draws, for effects that follow the image's shape.
    void ForEachPiece(Painter& painter, const DrawState& state, const std::function<void(Polygon)>& take) const;

private:
    Rect PictureRect(Vec2 pictureSize) const;

    Sprite sprite;
    float fillAmount = 1;
    bool emptied = false;
};

} // namespace Reelmoor
