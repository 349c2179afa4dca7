#pragma once

#include "art/terrain/Area.h"
#include "art/terrain/Terrain.h"

#include <optional>

namespace Reelmoor {

// The colours of the ground, as coats laid one over another. Facets are cut along the edge of each
// coat, so that a path or a tide line is a clean curve however coarse the ground is.
class TerrainPaint {
public:
    // The first coat covers everything.
    explicit TerrainPaint(const JsonNode& coats);

    MeshData Paint(const std::vector<Terrain::Facet>& facets) const;
    // One colour a facet, for ground that is only seen from afar.
    MeshData PaintRoughly(const std::vector<Terrain::Facet>& facets) const;

    // To the nearest coat that is marked "bare", such as a path; negative on it. Exact up to a few metres.
    float DistanceToBare(Vec2 point) const;

private:
    struct Coat {
        Color color;
        float glow = 0;
        bool isBare = false;
        // It lies where all of these hold.
        std::optional<Area> area;
        float above = 0, below = 0;
        float steeperThan = 0;
        float patches = 0; // when not 0, the size of the blotches it comes in
        float ragged = 0;  // how far its heights wander

        // Negative where the coat lies.
        float Field(Vec3 point) const;
    };

    void AddPolygon(MeshData& mesh, const std::vector<Vec3>& polygon, const Coat& coat, float shade) const;

    std::vector<Coat> coats; // the topmost first
};

// Darkens the ground around whatever stands on it.
struct GroundShade {
    Vec2 center;
    float radius = 0;
};
void ShadeGround(MeshData& ground, const std::vector<GroundShade>& shades);

} // namespace Reelmoor
