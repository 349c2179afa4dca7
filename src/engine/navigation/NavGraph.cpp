/*
 * Tells Crowd which graph its agents walk on: the one enabled or scanned last, until it is
 * disabled.
 */
#include "engine/navigation/NavGraph.h"

#include "engine/navigation/Crowd.h"

namespace Reelmoor {

Ref<NavGraph> NavGraph::Active()
{
    return Runtime::Get<Crowd>().graph;
}

void NavGraph::SetMesh(std::shared_ptr<const NavMesh> mesh)
{
    // A new query even for the same mesh makes agents rejoin and plan again; null takes them off
    // the graph.
    query = mesh ? std::make_shared<NavQuery>(std::move(mesh)) : nullptr;
}

void NavGraph::Scan()
{
    if (IsActiveAndEnabled())
        Runtime::Get<Crowd>().graph = this;
}

void NavGraph::OnEnable()
{
    Runtime::Get<Crowd>().graph = this;
}

void NavGraph::OnDisable()
{
    // A graph enabled later may have taken over, and must stay active.
    if (Active().Get() == this)
        Runtime::Get<Crowd>().graph = nullptr;
}

} // namespace Reelmoor
