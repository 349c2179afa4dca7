#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Bitmap.h"

#include <future>
#include <memory>
#include <string>
#include <unordered_map>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Reelmoor {

// The game's one typeface. Measures are in font sizes. A character it lacks is replaced by a look-alike or "?".
class Font {
public:
    static constexpr float LineHeight = 1.18f, CapHeight = 0.7f;
    // How far outside a glyph its field reaches.
    static constexpr float FieldReach = 0.1875f;

    // A glyph as a distance field, which stays crisp at any size: alpha is 0.5 on its edge and 0 at FieldReach.
    struct Glyph {
        Bitmap field; // empty for white space
        Rect box;     // of the field, from the glyph's origin
    };

    static Font& Get();

    float Advance(char32_t code);
    const Glyph& Shape(char32_t code);
    // A glyph takes milliseconds to shape, so a picture's words can be shaped on another thread, with a face of its
    // own, while the picture is made. Shape takes them when it first needs one that was not shaped before.
    void ShapeAhead(std::u32string_view codes);

private:
    // FreeType's library and one face of the typeface, at the size of the fields.
    struct Typeface {
        Typeface();
        std::shared_ptr<FT_LibraryRec_> library;
        std::shared_ptr<FT_FaceRec_> face;
    };
    using Glyphs = std::unordered_map<unsigned, Glyph>;

    Font() = default;
    unsigned IndexOf(char32_t code) const;

    Typeface typeface;
    std::unordered_map<char32_t, float> advances;
    Glyphs glyphs;
    std::future<Glyphs> ahead;
};

} // namespace Reelmoor
