/*
 * Decodes pictures into RGBA bytes, writes them as PNG, and blends, resizes, pads and flips them
 * in memory. Both ways of loading end in Adopt, which brings what SDL_image decoded into one
 * format or throws. Blending and resizing weigh each colour by its alpha and divide it out again,
 * so the stored pixels stay straight. Premultiply changes what the bytes mean and so belongs after
 * those steps, which would otherwise apply alpha twice.
 */
#include "engine/render/Bitmap.h"

#include "engine/storage/Assets.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace Reelmoor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of `loaded`, which may be null: a failed decode then ends in the same exception
// as an empty picture.
Bitmap Adopt(SDL_Surface* loaded, std::string_view source)
{
    const Surface original(loaded, SDL_FreeSurface);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba || rgba->w == 0 || rgba->h == 0)
        throw ContentError(fmt::format("{}: is not a picture ({})", source, SDL_GetError()));
    Bitmap bitmap(rgba->w, rgba->h);
    // Row by row, because SDL may pad its rows: `pitch` can be more than the width times four
    // bytes.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch,
                    rgba->w * sizeof(Bitmap::Pixel));
    return bitmap;
}

// Colours are mixed premultiplied, or invisible pixels would stain the edges.
Vec4 Weighted(Color color)
{
    // The 1 in the last place becomes the alpha itself: half-transparent red (1, 0, 0, 0.5) turns
    // into (0.5, 0, 0, 0.5).
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}

// Undoes Weighted. A sum without alpha has no colour to recover, and becomes a clear pixel instead
// of a division by zero.
Bitmap::Pixel Unweighted(Vec4 sum)
{
    return sum.a > 0 ? Bitmap::Pixel::From({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a}) : Bitmap::Pixel{};
}

// How much of the pixel at `index` lies between `from` and `to`.
float Coverage(int index, float from, float to)
{
    // Pixel 1 between 0 and 1.5 gives 1.5 - 1 = 0.5. Negative for a pixel wholly outside, so
    // callers pass only those the span reaches.
    return std::min(float(index + 1), to) - std::max(float(index), from);
}

// The common case of Resized, in whole numbers: every icon is drawn large and shrunk so.
Bitmap Shrunk(const Bitmap& source, int factor)
{
    Bitmap result(source.Width() / factor, source.Height() / factor);
    // Adding half the count rounds to the nearest: 7 over 2 gives 4.
    const auto divide = [](unsigned sum, unsigned count) { return std::uint8_t((sum + count / 2) / count); };
    for (int y = 0; y < result.Height(); ++y)
        for (int x = 0; x < result.Width(); ++x) {
            // Even at a factor of 8 a channel sums to at most 64 * 255 * 255 = 4161600, well
            // within 32 bits.
            glm::uvec4 sum(0);
            for (int row = y * factor; row < (y + 1) * factor; ++row)
                for (int column = x * factor; column < (x + 1) * factor; ++column) {
                    const Bitmap::Pixel pixel = source.At(column, row);
                    sum += glm::uvec4(pixel.r, pixel.g, pixel.b, 1) * unsigned(pixel.a);
                }
            // Colour is divided by the summed alpha, alpha by the number of pixels. One opaque red
            // pixel among four at factor 2 gives red 65025 / 255 = 255 and alpha 255 / 4, rounded
            // to 64. With no alpha at all the pixel keeps its fill.
            if (sum.a > 0)
                result.At(x, y) = {divide(sum.r, sum.a), divide(sum.g, sum.a), divide(sum.b, sum.a),
                                   divide(sum.a, unsigned(factor * factor))};
        }
    return result;
}

} // namespace

Bitmap::Pixel Bitmap::Pixel::From(Color color)
{
    // Relies on Packed laying its bytes out in memory as r, g, b, a.
    return std::bit_cast<Pixel>(color.Packed());
}

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(std::size_t(width) * height, Pixel::From(fill))
{
}

Bitmap Bitmap::Load(const std::filesystem::path& file)
{
    const std::string bytes = ReadFile(file);
    // The stream reads `bytes` in place, so they must outlive the decoding. SDL_TRUE has the
    // loader close the stream.
    return Adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE), file.string());
}

Bitmap Bitmap::LoadSvg(const std::filesystem::path& file, int width, int height)
{
    return FromSvg(ReadFile(file), width, height, file.string());
}

Bitmap Bitmap::FromSvg(std::string_view text, int width, int height, std::string_view source)
{
    // The library leaks when it gives up on a text that holds no drawing at all.
    if (text.find("<svg") == std::string_view::npos)
        throw ContentError(fmt::format("{}: is not an SVG drawing", source));
    // Unlike the loader above, the sized SVG one leaves the stream open, so it is closed here.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromConstMem(text.data(), int(text.size())),
                                                                    SDL_RWclose);
    return Adopt(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr, source);
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    std::error_code reportedBelow;
    std::filesystem::create_directories(file.parent_path(), reportedBelow);
    // The surface borrows the pixels without copying or freeing them, and saving only reads them,
    // which is why the const_cast does no harm.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

void Bitmap::Blit(const Bitmap& source, int x, int y, Color tint)
{
    // The bounds clip to both pictures: at x = -3 the first column written is 0, read from column
    // 3 of the source.
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row)
        for (int column = std::max(x, 0); column < std::min(x + source.width, width); ++column) {
            const Vec4 over = Weighted(source.At(column - x, row - y).ToColor() * tint);
            Pixel& under = At(column, row);
            // Half-opaque over half-opaque gives an alpha of 0.5 + 0.5 * 0.5 = 0.75. Where nothing
            // is laid over, the pixel is not rewritten, which spares it the rounding.
            if (over.a > 0)
                under = Unweighted(over + Weighted(under.ToColor()) * (1 - over.a));
        }
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const
{
    // Both sides must shrink by the same whole factor; anything else takes the general path.
    for (const int factor : {2, 4, 8})
        if (newWidth * factor == width && newHeight * factor == height)
            return Shrunk(*this, factor);
    Bitmap result(newWidth, newHeight);
    const Vec2 step = Vec2(width, height) / Vec2(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x) {
            // From 10 pixels to 4 the step is 2.5, so new pixel 1 spans 2.5 to 5: half of column
            // 2, all of 3 and 4. The minimum stops rounding from reaching past the last pixel, as
            // At checks nothing.
            const Vec2 from = Vec2(x, y) * step, to = glm::min(from + step, Vec2(width, height));
            Vec4 sum;
            for (int row = int(from.y); float(row) < to.y; ++row)
                for (int column = int(from.x); float(column) < to.x; ++column)
                    sum += Weighted(At(column, row).ToColor()) *
                           (Coverage(column, from.x, to.x) * Coverage(row, from.y, to.y));
            // Divided by the area covered, so that the weights add up to 1.
            result.At(x, y) = Unweighted(sum / (step.x * step.y));
        }
    return result;
}

// Not to be repeated: a channel of 200 at alpha 128 becomes 100, and a second call would make it
// 50.
void Bitmap::Premultiply()
{
    for (Pixel& pixel : pixels)
        pixel = pixel.Premultiplied();
}

Bitmap Bitmap::WithBorder(int border) const
{
    Bitmap bordered(width + 2 * border, height + 2 * border);
    for (int y = 0; y < height; ++y)
        std::copy_n(&At(0, y), width, &bordered.At(border, y + border));
    bordered.RepeatEdges(border);
    return bordered;
}

void Bitmap::RepeatEdges(int border)
{
    if (border == 0)
        return;
    const int innerWidth = width - 2 * border;
    // Sides first, then top and bottom: the rows copied below are already full width, which fills
    // the corners. With width 6 and border 1, column 0 takes column 1 and column 5 takes column 4.
    // The picture must be larger than twice the border.
    for (int y = border; y < height - border; ++y) {
        Pixel* row = &At(0, y);
        std::fill_n(row, border, row[border]);
        std::fill_n(row + border + innerWidth, border, row[border + innerWidth - 1]);
    }
    for (int y = 0; y < border; ++y) {
        std::copy_n(&At(0, border), width, &At(0, y));
        std::copy_n(&At(0, height - border - 1), width, &At(0, height - 1 - y));
    }
}

void Bitmap::FlipVertically()
{
    // Stops at half the height, or rows would be swapped back; the middle row of an odd height
    // stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

} // namespace Reelmoor
