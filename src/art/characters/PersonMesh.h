#pragma once

#include "art/characters/Look.h"
#include "engine/render/MeshData.h"

#include <span>

namespace Reelmoor {

class AnimationPlayback;

// A person, or only some of their slots, at rest, each vertex bound to a joint of animations/person/skeleton.json.
MeshData BuildPersonMesh(const Look& look, std::span<const AccessoryType> slots = EnumValues<AccessoryType>);

// About half the triangles, for a person who is a few dozen pixels tall.
MeshData BuildDistantPersonMesh(const Look& look);

// The mesh moved into the playback's pose, for a still picture.
MeshData Posed(MeshData mesh, const AnimationPlayback& playback);

} // namespace Reelmoor
