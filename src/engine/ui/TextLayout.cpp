#include "engine/ui/TextLayout.h"

#include "engine/ui/Markup.h"
#include "engine/ui/paint/Font.h"

#include <limits>
#include <span>

namespace Reelmoor {
namespace {

using Line = std::span<const MarkedCharacter>;

// Lengths here are in font sizes.
constexpr float Tolerance = 0.01f;

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size;
    bool splitsAWord = false;
};

// Without the white space at its end.
float WidthOf(Line line)
{
    float width = 0, inked = 0;
    for (const MarkedCharacter& character : line) {
        width += Font::Get().Advance(character.code);
        inked = character.code > ' ' ? width : inked;
    }
    return inked;
}

Paragraph Break(Line text, float room)
{
    Paragraph paragraph;
    std::size_t start = 0, wordStart = 0;
    float width = 0;
    const auto endLine = [&](std::size_t end) {
        paragraph.lines.push_back(text.subspan(start, end - start));
        paragraph.size.x = std::max(paragraph.size.x, WidthOf(paragraph.lines.back()));
        start = wordStart = end;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i].code;
        width += Font::Get().Advance(code);
        if (code == '\n') {
            endLine(i + 1);
            width = 0;
        } else if (code == ' ') {
            wordStart = i + 1;
        } else if (width > room + Tolerance && i > start) {
            paragraph.splitsAWord |= wordStart == start;
            endLine(wordStart == start ? i : wordStart);
            width = WidthOf(text.subspan(start, i + 1 - start));
        }
    }
    endLine(text.size());
    paragraph.size.y = float(paragraph.lines.size()) * Font::LineHeight;
    return paragraph;
}

bool Fits(const Paragraph& paragraph, Vec2 room)
{
    // The gap between lines may stick out above and below.
    const float inkHeight = paragraph.size.y - (Font::LineHeight - 1);
    return !paragraph.splitsAWord && paragraph.size.x <= room.x + Tolerance && inkHeight <= room.y + Tolerance;
}

void Place(Line line, float baseline, float alignment, const Rect& box, TextLayout& layout)
{
    const float size = layout.fontSize;
    const bool tabbed = std::ranges::any_of(line, [](const auto& character) { return character.position.has_value(); });
    float x = tabbed ? 0 : (box.Width() - WidthOf(line) * size) * alignment;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (const auto position = line[i].position)
            x = std::max(x, std::min(*position * box.Width(), box.Width() - WidthOf(line.subspan(i)) * size));
        layout.characters.push_back({line[i].code, {box.min.x + x, baseline}, line[i].color});
        x += Font::Get().Advance(line[i].code) * size;
    }
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box)
{
    constexpr float shrinkStep = 0.95f, smallest = 0.05f;
    const auto characters = ParseMarkup(text, style.literal);
    const float least = style.size * std::max(style.minScale, smallest);
    float size = style.size;
    const auto setAtSize = [&] {
        return Break(characters, style.wrap ? box.Width() / size : std::numeric_limits<float>::infinity());
    };
    Paragraph paragraph = setAtSize();
    while (size > least && !Fits(paragraph, box.Size() / size)) {
        size = std::max(size * shrinkStep, least);
        paragraph = setAtSize();
    }

    TextLayout layout{.fontSize = size, .size = paragraph.size * size, .lines = int(paragraph.lines.size())};
    const float top = box.max.y - (box.Height() - layout.size.y) * (1 - style.alignment.y);
    float baseline = top - (Font::LineHeight + Font::CapHeight) / 2 * size;
    for (const Line line : paragraph.lines) {
        Place(line, baseline, style.alignment.x, box, layout);
        baseline -= Font::LineHeight * size;
    }
    return layout;
}

} // namespace Reelmoor
