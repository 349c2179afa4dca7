#pragma once

#include "art/world/plan/Solid.h"
#include "engine/render/Mesh.h"

#include <array>
#include <map>
#include <string>

namespace Reelmoor {

struct Model;

// How far off a piece of scenery is still drawn.
enum class Sight {
    close,   // within a stone's throw
    island,  // from anywhere on its island
    horizon, // from the other islands too, simplified
};
BOOST_DESCRIBE_ENUM(Sight, close, island, horizon)

inline constexpr std::size_t DetailCount = 3;

struct DoorPlan {
    Pose hinge;
    std::shared_ptr<const Mesh> leaf;
    bool sinks = false;
};

// A piece that turns about its own z, such as a mill's sails.
struct RotorPlan {
    Vec3 pivot;
    std::shared_ptr<const Mesh> mesh;
    float speed = 0; // degrees a second
};

struct EffectPlan {
    std::string recipe;
    Vec3 position;
    Sight sight = Sight::close;
};

struct SceneryKind {
    std::string name;
    std::array<MeshData, DetailCount> details; // the whole model, then ever less of it
    MeshData silhouette;                       // in the island's distant form
    Sight sight = Sight::island;
    bool isSheer = false; // the camera passes through it, and it dissolves
    Bounds sheerBounds;   // of what dissolves: all of it when it is sheer, else the parts that its model makes sheer
    float radius = 0;     // the room it takes among scattered things
    float pad = 0;        // the radius of level ground it needs
    float shade = 0;      // the radius of ground it darkens
    std::vector<Solid> solids;
    std::vector<DoorPlan> doors;
    std::vector<RotorPlan> rotors;
    std::vector<EffectPlan> effects;
};

// Everything that can be placed on an island: world/scenery.json, with the models of models/scenery.
class SceneryCatalog {
public:
    SceneryCatalog();

    // Fails on `name` when there is no such kind.
    const SceneryKind& Find(const JsonNode& name) const;
    const std::map<std::string, SceneryKind>& Kinds() const { return kinds; }
    // Once the islands have them merged, frees every mesh but the whole models of what is seen on the horizon.
    void KeepOnlyLandmarks();

private:
    std::map<std::string, SceneryKind> kinds;
};

// Fails on `name` when assets/effects has no such recipe.
std::string ReadEffectName(const JsonNode& name);

// The model of models/scenery that an entry stands for, built afresh. Fails on the entry when there is none.
Model SceneryModel(const std::string& name, const JsonNode& entry);

} // namespace Reelmoor
