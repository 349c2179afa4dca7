#pragma once

#include "engine/render/MeshData.h"

#include <array>

namespace Reelmoor {

class Landform;

// A landform cut into uneven triangles. These are the ground: what is drawn, stood on and measured.
class Terrain {
public:
    using Facet = std::array<Vec3, 3>;

    // `spacing` is about the length of a facet's side.
    Terrain(const Landform& landform, float spacing);

    // Exactly on the facets; the sea floor beyond them.
    float HeightAt(Vec2 point) const;
    // In degrees.
    float SlopeAt(Vec2 point) const;
    // Those that reach above `height`.
    std::vector<Facet> FacetsAbove(float height) const;
    // Where the ground crosses `height`, one point for each facet that does.
    std::vector<Vec2> Contour(float height) const;
    // The level direction in which the ground falls, smoothed over a few metres.
    Vec2 Downhill(Vec2 point) const;

private:
    std::array<Facet, 2> CellFacets(int column, int row) const;
    Facet FacetAt(Vec2 point) const;

    Vec2 origin;
    Vec2 step;
    int columns = 0, rows = 0;
    std::vector<Vec3> corners;
};

// In degrees.
float SlopeOf(const Terrain::Facet& facet);

} // namespace Reelmoor
