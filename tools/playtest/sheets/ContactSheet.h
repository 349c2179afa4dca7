#pragma once

#include "engine/render/Bitmap.h"

#include <string>

namespace Reelmoor::playtest {

// A grid of labelled pictures. Every cell is as large as the largest of them.
class ContactSheet {
public:
    ContactSheet(std::string_view title, int columns);

    void Add(std::string label, Bitmap picture);
    // Writes "<title>.png", or "<title>-1.png" and so on when one page would be too tall to take in.
    void Save(const std::filesystem::path& folder) const;

private:
    struct Cell {
        std::string label;
        Bitmap picture;
    };

    std::string title;
    int columns;
    std::vector<Cell> cells;
    int cellWidth = 1, cellHeight = 1;
};

} // namespace Reelmoor::playtest
