/*
 * Gathers labelled pictures and lays them out in a grid on one or more PNG pages. Add keeps the
 * picture and grows the shared cell size to fit it, so positions can be worked out only in Save,
 * once the largest picture is known. Save paints a card, a label and the picture for each cell,
 * and the labels are drawn from the font's distance fields.
 */
#include "playtest/sheets/ContactSheet.h"

#include "engine/ui/paint/Font.h"

#include <fmt/format.h>

#include <algorithm>

namespace Reelmoor::playtest {

namespace {

constexpr int Gap = 8, LabelHeight = 34, TallestPage = 1700;
constexpr Color Paper = Color::Rgb(0x2B3A55), Card = Color::Rgb(0xB9DCEE);

// White where the distance field is inside the glyph.
Bitmap Inked(const Bitmap& field, float fontSize)
{
    Bitmap ink = field;
    for (Bitmap::Pixel& pixel : ink.Pixels()) {
        // An alpha of one half is the outline. Adding 0.5 before the clamp spreads the edge over
        // one pixel: a point on the outline is half covered, and one half a pixel inside is
        // opaque.
        const float pixelsInside = (pixel.a / 255.f - 0.5f) * 2 * Font::FieldReach * fontSize;
        pixel = Bitmap::Pixel::From(colors::White.WithAlpha(Clamp01(pixelsInside + 0.5f)));
    }
    return ink;
}

// One line, centred in a box `width` wide and shrunk to fit it.
void DrawLabel(Bitmap& page, std::string_view text, int left, int top, int width)
{
    constexpr float largest = 26;
    Font& font = Font::Get();
    float length = 0;
    for (const unsigned char letter : text)
        length += font.Advance(letter);
    // `length` is measured at size 1: a length of 10 in a box of 200 gives size 20, while a length
    // of 5 stays at 26. Empty text divides by zero in floating point, which also leaves 26.
    const float size = std::min(largest, float(width) / length);
    // The baseline hangs on the largest size, not the one in use, so shrunk labels still line up
    // with their neighbours.
    Vec2 pen(float(left) + (float(width) - length * size) / 2, float(top) + largest);
    for (const unsigned char letter : text) {
        if (const Font::Glyph& glyph = font.Shape(letter); !glyph.field.IsEmpty()) {
            const glm::ivec2 pixels = glm::max(glm::round(glyph.box.Size() * size), 1.f);
            // Glyph boxes have y pointing up and the page has it pointing down, hence the negated
            // top edge.
            const glm::ivec2 corner = glm::round(pen + Vec2(glyph.box.min.x, -glyph.box.max.y) * size);
            page.Blit(Inked(glyph.field.Resized(pixels.x, pixels.y), size), corner.x, corner.y);
        }
        pen.x += font.Advance(letter) * size;
    }
}

} // namespace

ContactSheet::ContactSheet(std::string_view title, int columns) : title(title), columns(columns)
{
    // The title becomes part of a file name in Save, where a slash would point into another
    // folder.
    std::ranges::replace_if(this->title, [](char letter) { return letter == '/' || letter == ':'; }, '-');
}

void ContactSheet::Add(std::string label, Bitmap picture)
{
    cellWidth = std::max(cellWidth, picture.Width());
    cellHeight = std::max(cellHeight, picture.Height());
    cells.push_back({std::move(label), std::move(picture)});
}

void ContactSheet::Save(const std::filesystem::path& folder) const
{
    const int stepX = cellWidth + Gap, stepY = cellHeight + LabelHeight + Gap;
    // Cells 240 high make stepY 282, so 6 rows fit; with 8 columns that is 48 pictures a page. A
    // cell taller than the limit still gets one row.
    const int total = int(cells.size()), perPage = columns * std::max(1, TallestPage / stepY);
    const Bitmap card(cellWidth, cellHeight, Card);
    for (int first = 0; first < total; first += perPage) {
        const int count = std::min(perPage, total - first), rows = (count + columns - 1) / columns;
        Bitmap page(Gap + std::min(count, columns) * stepX, Gap + rows * stepY, Paper);
        for (int i = 0; i < count; ++i) {
            const Cell& cell = cells[first + i];
            const int x = Gap + i % columns * stepX, y = Gap + i / columns * stepY;
            page.Blit(card, x, y);
            DrawLabel(page, cell.label, x, y + cellHeight, cellWidth);
            page.Blit(cell.picture, x + (cellWidth - cell.picture.Width()) / 2,
                      y + (cellHeight - cell.picture.Height()) / 2);
        }
        page.SavePng(folder /
                     (total > perPage ? fmt::format("{}-{}.png", title, first / perPage + 1) : title + ".png"));
    }
}

} // namespace Reelmoor::playtest
