#include "engine/ui/WorldCanvas.h"

#include "engine/ui/CanvasSystem.h"

namespace Reelmoor {

void WorldCanvas::OnEnable()
{
    CanvasSystem::Current().worldCanvases.push_back(this);
}

void WorldCanvas::OnDisable()
{
    std::erase(CanvasSystem::Current().worldCanvases, this);
}

} // namespace Reelmoor
