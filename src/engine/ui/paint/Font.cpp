/*
 * Measures characters and turns them into distance fields with FreeType. Every lookup goes through
 * IndexOf, which settles on a glyph the face has, and the results are kept: advances by character,
 * fields by glyph index. ShapeAhead renders missing fields on another thread, and they join the
 * main store when Shape first misses or when the next batch is started.
 */
#include "engine/ui/paint/Font.h"

#include "engine/base/Failure.h"
#include "engine/device/Cores.h"
#include "engine/storage/Assets.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace Reelmoor {
namespace {

constexpr int FieldPixels = 64; // to a font size

char32_t LookAlike(char32_t code)
{
    // The two strings pair up by position: the arrow at index 1 of the first becomes the "›" at
    // index 1 of the second. They must stay equally long.
    constexpr std::u32string_view lacking = U"\t→←▶◀★☆✓✔✕✗●", similar = U" ›‹›‹**√√××•";
    const auto place = lacking.find(code);
    return place == std::u32string_view::npos ? U'?' : similar[place];
}

bool HasNoWidth(char32_t code)
{
    const bool joiner = code >= 0x200B && code <= 0x200F, variationSelector = code >= 0xFE00 && code <= 0xFE0F;
    return (code < ' ' && code != '\t') || joiner || variationSelector;
}

// Empty for white space and for what the face cannot draw.
Font::Glyph Render(FT_Face face, unsigned index)
{
    // The field is made from a bitmap, which unlike an outline has no overlapping strokes to confuse it.
    FT_GlyphSlot slot = face->glyph;
    Font::Glyph glyph;
    // The first render makes an ordinary bitmap, and the second turns that bitmap into a field in
    // the same slot. A space has no rows and stops between the two.
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || slot->bitmap.rows == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return glyph;

    const int width = int(slot->bitmap.width), height = int(slot->bitmap.rows);
    glyph.field = Bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            glyph.field.At(x, y) = {255, 255, 255, slot->bitmap.buffer[y * slot->bitmap.pitch + x]};
    // FreeType gives the top of the bitmap above the baseline, so its height is taken off to reach
    // the bottom left corner.
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - height);
    glyph.box = {corner / float(FieldPixels), (corner + Vec2(width, height)) / float(FieldPixels)};
    return glyph;
}

} // namespace

Font& Font::Get()
{
    static Font font;
    return font;
}

Font::Typeface::Typeface()
{
    const std::string file = Assets::Bundled("Quicksand-Bold.ttf").string();
    FT_Library openLibrary = nullptr;
    FT_Face openFace = nullptr;
    if (FT_Init_FreeType(&openLibrary) != 0)
        throw StartupError("FreeType did not start");
    // Owned at once, so that a throw further down still releases the library. The face is declared
    // after it and is therefore released before it.
    library.reset(openLibrary, FT_Done_FreeType);
    if (FT_New_Face(openLibrary, file.c_str(), 0, &openFace) != 0)
        throw StartupError("cannot read the font " + file);
    face.reset(openFace, FT_Done_Face);

    // 0.1875 of 64 pixels gives a spread of 12. The property belongs to the renderer that makes
    // fields from bitmaps, the one Render ends up using.
    const auto spread = FT_Int(Font::FieldReach * FieldPixels);
    FT_Property_Set(openLibrary, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(openFace, 0, FieldPixels);
}

float Font::Advance(char32_t code)
{
    // The entry starts at 0 and stays there for characters without width and for glyphs that fail
    // to load, so neither is tried again.
    const auto [entry, isNew] = advances.try_emplace(code, 0.f);
    if (isNew && !HasNoWidth(code) && FT_Load_Glyph(typeface.face.get(), IndexOf(code), FT_LOAD_NO_SCALE) == 0)
        entry->second = float(typeface.face->glyph->advance.x) / float(typeface.face->units_per_EM);
    return entry->second;
}

const Font::Glyph& Font::Shape(char32_t code)
{
    const unsigned index = IndexOf(HasNoWidth(code) ? U' ' : code);
    if (const auto found = glyphs.find(index); found != glyphs.end())
        return found->second;
    // What is still being shaped ahead is nearer done there than it would be here.
    if (ahead.valid())
        glyphs.merge(ahead.get());
    // After the merge the glyph may be present already; only a newly made entry is rendered here.
    const auto [entry, isNew] = glyphs.try_emplace(index);
    if (isNew)
        entry->second = Render(typeface.face.get(), index);
    return entry->second;
}

void Font::ShapeAhead(std::u32string_view codes)
{
    std::vector<unsigned> indices;
    for (const char32_t code : codes)
        if (const unsigned index = IndexOf(HasNoWidth(code) ? U' ' : code); !glyphs.contains(index))
            indices.push_back(index);
    if (indices.empty())
        return;
    // There is one future, so an earlier batch is collected, waiting for it if need be, before it
    // is replaced.
    if (ahead.valid())
        glyphs.merge(ahead.get());
    ahead = device::RunAside([indices = std::move(indices)] {
        // A FreeType face must not be used by two threads at once, hence a typeface that lives
        // only for this task.
        const Typeface own;
        Glyphs shaped;
        // The text may repeat a letter, so the indices can hold duplicates; each is rendered once.
        for (const unsigned index : indices)
            if (!shaped.contains(index))
                shaped.emplace(index, Render(own.face.get(), index));
        return shaped;
    });
}

unsigned Font::IndexOf(char32_t code) const
{
    // Tried in order, and index 0 means that the face lacks the character. A star thus ends as
    // "*", and a character with no look-alike as "?".
    for (const char32_t candidate : {code, LookAlike(code), U'?'})
        if (const unsigned index = FT_Get_Char_Index(typeface.face.get(), candidate))
            return index;
    return 0;
}

} // namespace Reelmoor
