#pragma once

namespace Reelmoor {

class Pool;

// Gives the pool its rods, fish, cast ratings, tap ring and the effects of a mythic catch.
void AddFishingTemplates(Pool& pool);

} // namespace Reelmoor
