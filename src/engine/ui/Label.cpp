/*
 * Keeps a text with its style, lays it out when first asked and paints it in coats, from the
 * shadow up to the letters. Setters that affect the layout go through Change, which ends in
 * Invalidate; that drops the cached layout and, for a fitted label, measures the text at once and
 * resizes the rectangle. Colours, outline, shadow and the visible count matter only to painting
 * and leave the layout alone.
 */
#include "engine/ui/Label.h"

#include "engine/base/Utf8.h"
#include "engine/ui/Markup.h"
#include "engine/ui/paint/Font.h"
#include "engine/ui/paint/Painter.h"

namespace Reelmoor {
namespace {

// Must stay below Font::FieldReach, since PaintCoat divides by a fade that is at most twice what
// the thickening leaves of it.
constexpr float WidestOutline = 0.17f;
constexpr float ExtraWeight = 0.013f; // the font's boldest cut is thin beside the icons

// One coat of the whole text. Lengths are in font sizes.
struct Coat {
    Color color;
    float thickening = 0;
    Vec2 offset;
    bool takesMarkup = false;
    bool softened = false;
};

// Inside a dark outline a pure red or green glares and loses its shape; a paler one reads.
Color Softened(Color color)
{
    constexpr float paleness = 0.42f;
    // Pure red (1, 0, 0) becomes (1, 0.42, 0.42).
    const bool isPure = std::min({color.r, color.g, color.b}) < 0.05f && std::max({color.r, color.g, color.b}) > 0.85f;
    return isPure ? Lerp(color, colors::White, paleness).WithAlpha(color.a) : color;
}

void PaintCoat(std::span<const PlacedCharacter> characters, float size, const Coat& coat, Painter& painter,
               const DrawState& state)
{
    if (coat.color.a <= 0)
        return;
    // The edge fades over one pixel, or over what is left of the field when the text is tiny.
    const float spare = Font::FieldReach - coat.thickening;
    // Text 40 pixels high fades over 1/40 of its size. The cap keeps the bias below from rising
    // above 0, so that an empty field stays transparent.
    const float fade = std::min(1 / std::max(size * painter.PixelsPerUnit(state), 1.f), 2 * spare);
    const float gain = 2 * Font::FieldReach / fade;
    // With value * gain + bias, half coverage falls where the field is spare / (2 * FieldReach):
    // at 0.5 without thickening, and lower with it, which moves the edge outward.
    const Brush brush{.gain = gain, .bias = 0.5f - spare / fade};

    for (const PlacedCharacter& character : characters) {
        const Font::Glyph& glyph = Font::Get().Shape(character.code);
        if (glyph.field.IsEmpty())
            continue;
        // The rest of the field would be drawn fully transparent.
        const Rect inked = glyph.box.Expanded(fade / 2 - spare);
        // The quad covers only the inked part of the glyph's box, so its uvs are taken at the same
        // fractions of the field.
        const Rect whole = painter.Picture(glyph.field);
        const auto uvAt = [&](Vec2 point) {
            return whole.min + whole.Size() * (point - glyph.box.min) / glyph.box.Size();
        };
        const Vec2 origin = character.origin + coat.offset * size;
        Color color = coat.color;
        if (coat.takesMarkup && character.color)
            color = character.color->WithAlpha(character.color->a * color.a);
        if (coat.softened)
            color = Softened(color);
        painter.Draw(Polygon::Quad({origin + inked.min * size, origin + inked.max * size},
                                   {uvAt(inked.min), uvAt(inked.max)}, state.grey ? color.Greyed() : color),
                     state, brush);
    }
}

} // namespace

Label::Label(std::string text, float fontSize, Color tint) : text(std::move(text)), style{.size = fontSize}
{
    SetTint(tint);
}

template <class T>
Label& Label::Change(T& setting, T value)
{
    // Setting the same value again, even every frame, costs a comparison and keeps the layout.
    if (setting != value) {
        setting = std::move(value);
        Invalidate();
    }
    return *this;
}

Label& Label::SetText(std::string value)
{
    return Change(text, std::move(value));
}

std::string Label::PlainText() const
{
    const std::string plain = StripMarkup(text, style.literal);
    // Cut after decoding, so that the count is in characters and cannot split one that takes
    // several bytes.
    return visibleCharacters < 0 ? plain : EncodeUtf8(DecodeUtf8(plain).substr(0, std::size_t(visibleCharacters)));
}

Label& Label::SetFontSize(float value)
{
    return Change(style.size, value);
}

Label& Label::SetMinScale(float value)
{
    return Change(style.minScale, value);
}

Label& Label::SetAlignment(Vec2 value)
{
    return Change(style.alignment, value);
}

Label& Label::SetWrap(bool value)
{
    return Change(style.wrap, value);
}

Label& Label::SetLiteral(bool value)
{
    return Change(style.literal, value);
}

Label& Label::SetFit(Fit value)
{
    // A height can follow the text only if lines break at the rectangle's width. Choosing another
    // fit later leaves wrapping on.
    style.wrap |= value == Fit::Height;
    return Change(fit, value);
}

Label& Label::SetOutline(Color color, float width)
{
    outlineColor = color;
    outlineWidth = std::clamp(width, 0.f, WidestOutline);
    return *this;
}

Label& Label::SetShadow(Color color, Vec2 offset)
{
    shadowColor = color;
    shadowOffset = offset;
    return *this;
}

int Label::CharacterCount() const
{
    return int(ParseMarkup(text, style.literal).size());
}

// The reference holds until the next Invalidate, which a changed setting or a resize brings about.
const TextLayout& Label::Layout() const
{
    if (!layout)
        layout = LayOutText(text, style, Rectangle().LocalRect());
    return *layout;
}

void Label::Paint(Painter& painter, const DrawState& state) const
{
    std::span characters(Layout().characters);
    if (visibleCharacters >= 0)
        characters = characters.first(std::min<std::size_t>(visibleCharacters, characters.size()));
    // What lies under the letters fades faster, or it would show through them and darken them.
    const auto beneath = [this](Color color) { return color.WithAlpha(color.a * Alpha() * Alpha()); };
    // Painted back to front. The shadow is as thick as the outline, so that it matches the
    // outlined shape, and only the letters take colours from markup.
    for (const Coat& coat :
         {Coat{beneath(shadowColor), outlineWidth, shadowOffset},
          Coat{outlineWidth > 0 ? beneath(outlineColor) : colors::Clear, outlineWidth},
          Coat{.color = Tint(), .thickening = ExtraWeight, .takesMarkup = true, .softened = outlineWidth > 0}})
        PaintCoat(characters, Layout().fontSize, coat, painter, state);
}

void Label::Invalidate()
{
    layout.reset();
    if (fit == Fit::None)
        return;
    constexpr float unbounded = 1e5f;
    const int following = fit == Fit::Width ? 0 : 1;
    Vec2 size = Rectangle().Size();
    size[following] = unbounded;
    size[following] = std::ceil(LayOutText(text, style, {{}, size}).size[following]);
    // SetSize can lead back here through OnResized. The second measuring then finds the size
    // already right, and the tolerance ends the round.
    if (glm::distance(size, Rectangle().Size()) > 0.5f)
        Rectangle().SetSize(size);
}

} // namespace Reelmoor
