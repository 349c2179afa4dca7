#pragma once

#include "art/theme/Node.h"
#include "engine/ui/ParticleImage.h"

namespace Reelmoor::theme {

// Bursts from a point, `offset` from an anchor of the parent. They wait for Play unless told to playOnEnable.
ParticleImage& Confetti(const NodeBase& parent, Vec2 anchor, Vec2 offset = {});
ParticleImage& Sparkles(const NodeBase& parent, Vec2 anchor, Vec2 offset = {});

} // namespace Reelmoor::theme
