#pragma once

class btPersistentManifold;

namespace Reelmoor {

struct DynamicBody;

// What makes a body walk rather than slide.
namespace footing {

// Before the solver: ground pushes straight up, so nothing creeps downhill or catches on the seams
// between triangles, and a steep slope pushes straight back, so it cannot be run up.
void StraightenContacts(const DynamicBody& walker, btPersistentManifold& manifold);

// After the step: sets the walker exactly on the ground that is within a stride of its feet.
void Settle(DynamicBody& walker);

} // namespace footing
} // namespace Reelmoor
