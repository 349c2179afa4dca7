#pragma once

#include "engine/math/Rect.h"
#include "engine/render/gl/Texture.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Reelmoor {

// One texture that holds the pictures in use, each put as low as it fits, so that small ones fill the room beside
// large ones and the atlas is cleared less often.
class Atlas {
public:
    using Key = std::pair<std::uint64_t, int>; // a number for the picture's source, and its variant

    explicit Atlas(int size) : texture(size, size, {.premultiply = false}), size(size) { Clear(); }

    const Texture& Picture() const { return texture; }
    int LargestSide() const { return size / 2; }

    // The texture coordinates of the picture's bottom left and top right.
    std::optional<Rect> Find(Key key) const;
    // Each picture comes premultiplied, as the texture keeps it, which spares a copy of it, and with a border of
    // this many pixels repeating its edge, so that filtering never reaches a neighbour.
    static constexpr int Border = 1;

    // The picture within the border; nothing when it is full.
    std::optional<Rect> Add(Key key, const Bitmap& bordered);
    void Clear();

private:
    // Columns whose first free row is the same, left to right across the texture.
    struct Run {
        int x, width, y;
    };

    std::optional<glm::ivec2> Place(int width, int height);

    Texture texture;
    int size;
    std::vector<Run> skyline;
    std::map<Key, Rect> regions;
};

} // namespace Reelmoor
