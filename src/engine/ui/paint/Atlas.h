#pragma once

#include "engine/math/Rect.h"
#include "engine/render/gl/Texture.h"

#include <map>
#include <optional>
#include <vector>

namespace Reelmoor {

// One texture that holds the pictures in use, packed on shelves.
class Atlas {
public:
    using Key = std::pair<const void*, int>; // a picture's source and its variant

    explicit Atlas(int size) : texture(size, size), size(size) {}

    const Texture& Picture() const { return texture; }
    int LargestSide() const { return size / 2; }

    // The texture coordinates of the picture's bottom left and top right.
    std::optional<Rect> Find(Key key) const;
    // Nothing when it is full.
    std::optional<Rect> Add(Key key, const Bitmap& bitmap);
    void Clear();

private:
    struct Shelf {
        int top, height, used = 0;
    };

    Shelf* ShelfFor(int width, int height);

    Texture texture;
    int size;
    std::vector<Shelf> shelves;
    std::map<Key, Rect> regions;
};

} // namespace Reelmoor
