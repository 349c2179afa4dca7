#include "playtest/sheets/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>

namespace Reelmoor::playtest {

namespace {

constexpr int Gap = 8, LabelHeight = 34, TallestPage = 1700;
constexpr Color Paper = Color::Rgb(0x2B3A55), Card = Color::Rgb(0xB9DCEE);

} // namespace

ContactSheet::ContactSheet(std::string_view title, int columns) : title(title), columns(columns)
{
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
    const int total = int(cells.size()), perPage = columns * std::max(1, TallestPage / stepY);
    const Bitmap card(cellWidth, cellHeight, Card);
    for (int first = 0; first < total; first += perPage) {
        const int count = std::min(perPage, total - first), rows = (count + columns - 1) / columns;
        Bitmap page(Gap + std::min(count, columns) * stepX, Gap + rows * stepY, Paper);
        for (int i = 0; i < count; ++i) {
            const Cell& cell = cells[first + i];
            const int x = Gap + i % columns * stepX, y = Gap + i / columns * stepY;
            page.Blit(card, x, y);
            page.Blit(cell.picture, x + (cellWidth - cell.picture.Width()) / 2,
                      y + (cellHeight - cell.picture.Height()) / 2);
        }
        page.SavePng(folder /
                     (total > perPage ? fmt::format("{}-{}.png", title, first / perPage + 1) : title + ".png"));
    }
}

} // namespace Reelmoor::playtest
