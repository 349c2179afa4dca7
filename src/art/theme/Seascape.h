#pragma once

#include "art/theme/Nodes.h"

namespace Reelmoor::theme {

// Sky, drifting clouds and rolling waves over the whole screen. Heights and spots are fractions of the screen, so
// the picture spreads with it.
class Seascape {
public:
    Seascape(const NodeBase& parent, float horizon);

    // One of icons/loading, standing on a spot.
    static ImageNode Stand(const Node& layer, const char* name, Vec2 spot, Vec2 size);

    Node whole;
    Node distance; // behind all the waves
    Node afloat;   // between the first two
};

void Drift(const ImageNode& picture, Vec2 sway, float period, float phase = 0, float rockDegrees = 0);

} // namespace Reelmoor::theme
