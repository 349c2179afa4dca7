/*
 * Joining on enable and leaving on disable keeps the roster to enabled renderers.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Roster.h"

namespace Reelmoor {

void Renderer::OnEnable()
{
    Roster<Renderer>::Join(this);
}

void Renderer::OnDisable()
{
    Roster<Renderer>::Leave(this);
}

} // namespace Reelmoor
