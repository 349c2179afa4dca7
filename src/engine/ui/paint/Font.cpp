#include "engine/ui/paint/Font.h"

#include "engine/base/Failure.h"
#include "engine/storage/Assets.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace Reelmoor {
namespace {

constexpr int FieldPixels = 64; // to a font size

char32_t LookAlike(char32_t code)
{
    constexpr std::u32string_view lacking = U"\t→←▶◀★☆✓✔✕✗●", similar = U" ›‹›‹**√√××•";
    const auto place = lacking.find(code);
    return place == std::u32string_view::npos ? U'?' : similar[place];
}

bool HasNoWidth(char32_t code)
{
    const bool joiner = code >= 0x200B && code <= 0x200F, variationSelector = code >= 0xFE00 && code <= 0xFE0F;
    return (code < ' ' && code != '\t') || joiner || variationSelector;
}

} // namespace

Font& Font::Get()
{
    static Font font;
    return font;
}

Font::Font()
{
    const std::string file = Assets::Bundled("Quicksand-Bold.ttf").string();
    FT_Library openLibrary = nullptr;
    FT_Face openFace = nullptr;
    if (FT_Init_FreeType(&openLibrary) != 0)
        throw StartupError("FreeType did not start");
    library.reset(openLibrary, FT_Done_FreeType);
    if (FT_New_Face(openLibrary, file.c_str(), 0, &openFace) != 0)
        throw StartupError("cannot read the font " + file);
    face.reset(openFace, FT_Done_Face);

    const auto spread = FT_Int(FieldReach * FieldPixels);
    FT_Property_Set(openLibrary, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(openFace, 0, FieldPixels);
}

float Font::Advance(char32_t code)
{
    const auto [entry, isNew] = advances.try_emplace(code, 0.f);
    if (isNew && !HasNoWidth(code) && FT_Load_Glyph(face.get(), IndexOf(code), FT_LOAD_NO_SCALE) == 0)
        entry->second = float(face->glyph->advance.x) / float(face->units_per_EM);
    return entry->second;
}

const Font::Glyph& Font::Shape(char32_t code)
{
    const auto [entry, isNew] = glyphs.try_emplace(IndexOf(HasNoWidth(code) ? U' ' : code));
    Glyph& glyph = entry->second;
    // The field is made from a bitmap, which unlike an outline has no overlapping strokes to confuse it.
    FT_GlyphSlot slot = face->glyph;
    if (!isNew || FT_Load_Glyph(face.get(), entry->first, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 ||
        slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return glyph;

    const int width = int(slot->bitmap.width), height = int(slot->bitmap.rows);
    glyph.field = Bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            glyph.field.At(x, y) = {255, 255, 255, slot->bitmap.buffer[y * slot->bitmap.pitch + x]};
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - height);
    glyph.box = {corner / float(FieldPixels), (corner + Vec2(width, height)) / float(FieldPixels)};
    return glyph;
}

unsigned Font::IndexOf(char32_t code) const
{
    for (const char32_t candidate : {code, LookAlike(code), U'?'})
        if (const unsigned index = FT_Get_Char_Index(face.get(), candidate))
            return index;
    return 0;
}

} // namespace Reelmoor
