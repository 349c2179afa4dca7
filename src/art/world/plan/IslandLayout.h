#pragma once

#include "art/terrain/Landform.h"
#include "art/terrain/Terrain.h"
#include "art/terrain/TerrainPaint.h"
#include "art/world/WorldPlaces.h"
#include "art/world/plan/SceneryCatalog.h"
#include "engine/navigation/NavMesh.h"
#include "engine/storage/Json.h"

namespace Reelmoor {

struct Prop {
    const SceneryKind* kind = nullptr;
    Pose pose;
    float scale = 1;
};

// A pose that people go to.
struct Site {
    std::string name;
    Pose pose;
    JsonNode entry; // what to blame when they cannot
};

// A trader's site is where the customer stands. This is where the trader and the booth do.
inline constexpr Pose behindCounter{{0, 0, -3.2f}};

struct StationSite : Site {
    StationItem item;
    bool isGift = false;
};

// world/<island>.json, with everything set down on the ground. Positions are the island's own.
struct IslandLayout {
    JsonNode file;
    MapType island{};
    Pose origin;         // the island in the world
    Bounds area;         // its "Map" volume
    std::string weather; // an effect that follows the camera, if any
    Landform landform;
    Terrain terrain;
    TerrainPaint paint;

    std::vector<Prop> props;
    std::vector<Solid> solids; // those of the props

    Site pier;
    std::vector<Site> places; // traders and the like, by name
    std::vector<Site> questGivers;
    std::vector<Site> destinations;
    std::vector<StationSite> stations;
    std::vector<Site> fishingSpots;
    std::vector<Site> startPoints;
    std::vector<Site> petPoints;
    std::vector<NavLink> links;

    // Throws a ContentError when the file has no such place.
    const Site& PlaceNamed(std::string_view name) const;
    // The pier, the places, the quest givers, the destinations and the stations.
    std::vector<const Site*> Attractions() const;
    // Whether any solid stands within `margin` of the point.
    bool IsBuiltOn(Vec2 point, float margin) const;
    void Add(const Prop& prop);
};

// [[x, z], [x, z]]: two corners of a volume that reaches from the sea floor to the sky.
Bounds ReadVolume(const JsonNode& corners);

// Throws a ContentError that names the entry. The layout points into `catalog`.
IslandLayout ReadIslandLayout(const JsonNode& file, MapType island, const SceneryCatalog& catalog);

} // namespace Reelmoor
