/*
 * Turns the sea charts into one picture that holds depth and distance to the waterline for the
 * whole sea. The constructor joins the areas of the charts, picks a texel size and lays out a
 * white picture, which reads as deep water far from land. For each chart it then works out the
 * signed distance at every chart point and samples depths and distances at the texel centres that
 * the chart covers.
 */
#include "engine/render/passes/ShoreMap.h"

#include "engine/math/Rect.h"

namespace Reelmoor {
namespace {

constexpr float FinestTexel = 1, MostTexels = 1024;

// The points lie on the corners of the cells, so 5 columns at a spacing of 2 span 8 metres, not
// 10.
Rect AreaOf(const SeaChart& chart)
{
    return {chart.origin, chart.origin + Vec2(chart.columns - 1, chart.rows - 1) * chart.spacing};
}

float Sample(const SeaChart& chart, const std::vector<float>& values, Vec2 point)
{
    const Vec2 place = (point - chart.origin) / chart.spacing;
    // The cell stops at the last column and row but one, since the blend below also reads the next
    // ones. A chart therefore needs at least two of each.
    const glm::ivec2 cell = glm::clamp(glm::ivec2(place), glm::ivec2(0), glm::ivec2(chart.columns, chart.rows) - 2);
    const Vec2 t = place - Vec2(cell);
    const float* row = &values[std::size_t(cell.y) * chart.columns + cell.x];
    return Lerp(Lerp(row[0], row[1], t.x), Lerp(row[chart.columns], row[chart.columns + 1], t.x), t.y);
}

// Metres to the waterline, negative on land. Foam measured by depth would be a thread under a cliff and
// a sheet over a lagoon.
std::vector<float> ShoreDistances(const SeaChart& chart)
{
    const std::vector<float>& depths = chart.depths;
    std::vector<float> distances(depths.size(), ShoreMap::Offshore);
    const auto relax = [&](int x, int y) {
        const std::size_t here = std::size_t(y) * chart.columns + x;
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, chart.rows - 1); ++row)
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, chart.columns - 1); ++column) {
                const std::size_t there = std::size_t(row) * chart.columns + column;
                // Steps go to all eight neighbours, so a diagonal one counts for about 1.41
                // spacings.
                const float step = chart.spacing * glm::length(Vec2(column - x, row - y));
                const bool crossesShore = (depths[here] > 0) != (depths[there] > 0);
                // Across the shore the waterline is placed where the depth, taken as a straight
                // slope, reaches zero: from 3 here to -1 there over 2 metres it is 2 * 3 / 4 = 1.5
                // metres away.
                distances[here] =
                    std::min(distances[here], crossesShore ? step * depths[here] / (depths[here] - depths[there])
                                                           : step + distances[there]);
            }
    };
    // The first sweep carries distances towards higher indices and the second carries them back,
    // so a shore reaches points on both sides of it.
    const int count = chart.columns * chart.rows;
    for (int i = 0; i < count; ++i)
        relax(i % chart.columns, i / chart.columns);
    for (int i = count - 1; i >= 0; --i)
        relax(i % chart.columns, i / chart.columns);
    // The signs wait until both sweeps are done, because the minimum above works on plain lengths.
    for (int i = 0; i < count; ++i)
        distances[i] = std::copysign(distances[i], depths[i]);
    return distances;
}

} // namespace

ShoreMap::ShoreMap(std::span<const SeaChart> charts) : picture(1, 1, colors::White)
{
    if (charts.empty())
        return;
    Rect whole = AreaOf(charts.front());
    for (const SeaChart& chart : charts)
        whole = {glm::min(whole.min, AreaOf(chart).min), glm::max(whole.max, AreaOf(chart).max)};
    // A sea 3000 metres long gets texels of about 2.9 metres, one of 600 metres gets 1 metre.
    const float texel = std::max(FinestTexel, std::max(whole.Width(), whole.Height()) / MostTexels);
    // The border stays open sea, because the texture's edge is repeated out to the horizon.
    whole = whole.Expanded(2 * texel);
    const glm::ivec2 texels = glm::ceil(whole.Size() / texel);
    picture = Bitmap(texels.x, texels.y, colors::White);
    corner = whole.min;
    // Taken from the whole number of texels, not from the area, so that a texel keeps its exact
    // size when the picture is stretched over it.
    size = Vec2(texels) * texel;

    for (const SeaChart& chart : charts) {
        const std::vector<float> distances = ShoreDistances(chart);
        // Only texels whose centres lie in the chart are filled: with texels of 1 metre and a
        // chart from 2 to 10, those are 2 to 9, with centres from 2.5 to 9.5.
        const glm::ivec2 first = glm::ceil((AreaOf(chart).min - corner) / texel - 0.5f);
        const glm::ivec2 last = glm::floor((AreaOf(chart).max - corner) / texel - 0.5f);
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 point = corner + (Vec2(x, y) + 0.5f) * texel;
                const auto charted =
                    Bitmap::Pixel::From({Sample(chart, chart.depths, point) / Sea::OpenDepth,
                                         InverseLerp(Inland, Offshore, Sample(chart, distances, point))});
                // Where charts overlap, the shallower depth and the nearer shore win, whatever the
                // order of the charts.
                Bitmap::Pixel& pixel = picture.At(x, y);
                pixel.r = std::min(pixel.r, charted.r);
                pixel.g = std::min(pixel.g, charted.g);
            }
    }
}

} // namespace Reelmoor
