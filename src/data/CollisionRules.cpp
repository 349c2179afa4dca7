#include "data/CollisionRules.h"

#include "data/SceneContract.h"
#include "engine/physics/Physics.h"

namespace Reelmoor {

// Only these four layers have bodies, and none of them meets another: a rider stands inside the hull.
void ApplyCollisionRules()
{
    using namespace layers;
    constexpr LayerMask land = MaskOf(Default, Obstacle, Stair);
    physics::SetCollidingLayers(layers::Player, land | MaskOf(Ladder, SwimWater, Zone, Boundary));
    physics::SetCollidingLayers(layers::Boat, land | MaskOf(SwimWater, Boundary));
    physics::SetCollidingLayers(layers::Fish, land | MaskOf(BaitWater));
    // The one exception: a cast that comes down on a deck has missed the water.
    physics::SetCollidingLayers(layers::Bait, land | MaskOf(BaitWater, layers::Boat));
}

} // namespace Reelmoor
