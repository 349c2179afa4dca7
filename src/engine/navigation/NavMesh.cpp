/*
 * Bakes world-space triangles into a Detour mesh of a single tile by way of voxels. Rasterise
 * fills a heightfield and marks the spans an agent can stand on, TraceSurface turns the open floor
 * into polygons with finer heights, and Assemble packs these together with the links. When a
 * starting point is given, KeepReachable then clears the flag of the polygons it cannot get to, so
 * that a default dtQueryFilter passes them over. Each step needs the finished result of the one
 * before, and a step that fails throws through Require.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <stdexcept>

namespace Reelmoor {
namespace {

constexpr float CellHeight = 0.15f;
// The default dtQueryFilter accepts a polygon only if at least one flag is set, so flags of 0 take
// it out of every search that uses that filter.
constexpr unsigned short Walkable = 1; // the one polygon flag

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* step)
{
    if (!succeeded)
        throw std::runtime_error(std::string("Could not bake a navigation mesh: ") + step);
}

int Cells(float metres, float cellSize)
{
    return int(std::ceil(metres / cellSize));
}

Owned<rcHeightfield> Rasterise(rcContext& context, const MeshData& geometry, const NavBakeSettings& settings)
{
    std::vector<Vec3> corners;
    Bounds bounds;
    for (std::size_t first = 0; first + 2 < geometry.indices.size(); first += 3) {
        const auto at = [&](std::size_t corner) {
            return geometry.vertices[geometry.indices[first + corner]].position;
        };
        // Only a triangle that lies wholly below the limit is dropped. One that crosses it stays,
        // and the floor of the bounds set below cuts off its lower part.
        if (settings.minHeight && std::max({at(0).y, at(1).y, at(2).y}) < *settings.minHeight)
            continue;
        // Corners are stored three to a triangle without sharing, the form that the
        // rcRasterizeTriangles overload without indices expects. Their order is kept because the
        // normal depends on it.
        for (std::size_t corner = 0; corner < 3; ++corner)
            bounds.Include(corners.emplace_back(at(corner)));
    }
    Require(!corners.empty(), "there is no ground");
    bounds.min.y = settings.minHeight.value_or(bounds.min.y);
    bounds.max.y += settings.agentHeight;

    const float leastUp = std::cos(glm::radians(settings.maxSlope));
    std::vector<unsigned char> areas;
    // The test is normal.y / length > cos(maxSlope), multiplied out so that a triangle without
    // area compares 0 > 0 and is not walkable instead of dividing by zero. At 42 degrees the
    // cosine is about 0.743. Faces that look down fail too, so the winding matters. Steep
    // triangles are still rasterised, as obstacles.
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        const Vec3 normal = cross(corners[first + 1] - corners[first], corners[first + 2] - corners[first]);
        areas.push_back(normal.y > leastUp * length(normal) ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }

    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    // Rounded to the nearest cell, as float error can leave 0.45 / 0.15 just beside 3, and cutting
    // or rounding up could then be a whole cell off.
    const int climb = int(std::round(settings.maxClimb / CellHeight));
    const int headroom = Cells(settings.agentHeight, CellHeight);
    Require(rcCreateHeightfield(&context, *field, Cells(bounds.Size().x, settings.cellSize),
                                Cells(bounds.Size().z, settings.cellSize), &bounds.min.x, &bounds.max.x,
                                settings.cellSize, CellHeight) &&
                rcRasterizeTriangles(&context, &corners.front().x, areas.data(), int(areas.size()), *field, climb),
            "rasterising");
    // This filter only makes spans walkable, when they are a small step above walkable ones, and
    // the next two only take that away. Run after them, it could bring back spans they had ruled
    // out.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    // A slope puts its neighbours on both sides a cell's rise away, which is not a ledge.
    rcFilterLedgeSpans(&context, headroom, climb + Cells(settings.cellSize, CellHeight), *field);
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);
    return field;
}

// Owns what Assemble reads. The Detour parameters merely point into these arrays, so a Surface has
// to live until the mesh data is packed.
struct Surface {
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

Surface TraceSurface(rcContext& context, rcHeightfield& field, const NavBakeSettings& settings)
{
    constexpr int smallestRegion = 16, mergedRegion = 400; // cells
    constexpr float outlineError = 1.3f;                   // cells
    // These are in metres. The edge length is converted to cells below, 12 / 0.3 = 40, while
    // rcBuildPolyMeshDetail takes its sampling distance and error in world units.
    constexpr float longestEdge = 12, heightSampling = 2.5f, heightError = 0.25f;

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Surface surface;
    // The chain stops at the first step that fails, and each step reads what the earlier ones
    // wrote. Eroding by the agent's radius comes before the regions are built, so the finished
    // polygons already keep the agent's centre away from walls, and a path may run right along
    // their edges.
    Require(
        rcBuildCompactHeightfield(&context, Cells(settings.agentHeight, CellHeight),
                                  int(std::round(settings.maxClimb / CellHeight)), field, *open) &&
            rcErodeWalkableArea(&context, Cells(settings.agentRadius, settings.cellSize), *open) &&
            rcBuildDistanceField(&context, *open) && rcBuildRegions(&context, *open, 0, smallestRegion, mergedRegion) &&
            rcBuildContours(&context, *open, outlineError, Cells(longestEdge, settings.cellSize), *outlines) &&
            rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *surface.polygons) &&
            rcBuildPolyMeshDetail(&context, *surface.polygons, *open, heightSampling, heightError, *surface.heights),
        "tracing the surface");
    // Recast does not count an empty result as a failure, so it is tested separately.
    Require(surface.polygons->npolys > 0, "nothing is walkable");
    // Recast leaves the flags at 0, which the default filter would reject.
    std::fill_n(surface.polygons->flags, surface.polygons->npolys, Walkable);
    return surface;
}

NavMesh::Handle Assemble(const Surface& surface, const std::vector<NavLink>& links, const NavBakeSettings& settings)
{
    const rcPolyMesh& polygons = *surface.polygons;
    const rcPolyMeshDetail& heights = *surface.heights;
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = heights.meshes;
    params.detailVerts = heights.verts;
    params.detailVertsCount = heights.nverts;
    params.detailTris = heights.tris;
    params.detailTriCount = heights.ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = 2 * settings.maxClimb; // how far above or below the mesh a link may end
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);

    // How far to the side of the mesh a link's end may lie and still be attached to it.
    constexpr float linkReach = 1.5f;
    std::vector<Vec3> ends;
    std::vector<unsigned char> directions;
    for (const NavLink& link : links) {
        // Detour reads six floats for each link, the start and then the end. Without the two-way
        // flag a link leads only from the first to the second.
        ends.insert(ends.end(), {link.from, link.to});
        directions.push_back(link.bothWays ? DT_OFFMESH_CON_BIDIR : 0);
    }
    // Detour takes one entry per link from each of these arrays. Links share the area of the
    // ground, so a filter's area cost treats both alike.
    const std::vector reaches(links.size(), linkReach);
    const std::vector flags(links.size(), Walkable);
    const std::vector areas(links.size(), RC_WALKABLE_AREA);
    // There is no front() to point at when the list is empty; with a count of 0 the pointer is not
    // read.
    params.offMeshConVerts = links.empty() ? nullptr : &ends.front().x;
    params.offMeshConRad = reaches.data();
    params.offMeshConFlags = flags.data();
    params.offMeshConAreas = areas.data();
    params.offMeshConDir = directions.data();
    params.offMeshConCount = int(links.size());

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "packing the polygons");
    NavMesh::Handle mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // With DT_TILE_FREE_DATA the mesh takes over the packed data and frees it along with itself.
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)), "linking the polygons");
    return mesh;
}

// A flood fill from the polygon nearest to `from`, over shared edges and links. The flag doubles
// as the mark for visited polygons, so no separate set is needed.
void KeepReachable(dtNavMesh& mesh, Vec3 from)
{
    dtNavMeshQuery query;
    // One node is enough, as finding the nearest polygon runs no path search.
    query.init(&mesh, 1);
    const dtQueryFilter filter;
    const Vec3 reach{3};
    dtPolyRef start = 0;
    // This has to come before the flags are cleared, since the filter would then turn down every
    // polygon.
    query.findNearestPoly(&from.x, &reach.x, &filter, &start, nullptr);
    Require(start != 0, "its starting point is not on walkable ground");

    // Detour offers only the const getTile to outsiders, yet the polygons behind its pointer can
    // still be written. That is all right here because Bake has not shared the mesh yet.
    const dtMeshTile& tile = *std::as_const(mesh).getTile(0);
    for (int index = 0; index < tile.header->polyCount; ++index)
        tile.polys[index].flags = 0;
    for (std::vector open{start}; !open.empty();) {
        dtPoly& polygon = tile.polys[mesh.decodePolyIdPoly(open.back())];
        open.pop_back();
        // A polygon can be pushed once by each neighbour before its turn comes. The first visit
        // sets the flag and the later ones stop here, which also ends the loop on cycles.
        if (std::exchange(polygon.flags, Walkable) == Walkable)
            continue;
        // A one-way link is listed only by the polygon where it starts, so a drop is followed down
        // but never up.
        for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile.links[link].next)
            open.push_back(tile.links[link].ref);
    }
}

} // namespace

std::shared_ptr<const NavMesh> NavMesh::Bake(const MeshData& geometry, const std::vector<NavLink>& links,
                                             const NavBakeSettings& settings)
{
    constexpr bool logging = false;
    rcContext context(logging);
    // The heightfield is a temporary that lasts until this statement ends, long enough for the
    // tracing, and is freed before the polygons are packed.
    const Surface surface = TraceSurface(context, *Rasterise(context, geometry, settings), settings);
    Handle mesh = Assemble(surface, links, settings);
    if (settings.reachableFrom)
        KeepReachable(*mesh, *settings.reachableFrom);
    return std::make_shared<const NavMesh>(std::move(mesh));
}

} // namespace Reelmoor
