#pragma once

#include "engine/scene/Runtime.h"
#include "engine/ui/PointerRouter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace Reelmoor {

class Canvas;
class LayoutGroup;
class Painter;
class WorldCanvas;
struct View;

// Drives the canvases through a frame: touches first, layout last, and drawing when Graphics asks for it.
class CanvasSystem : public System {
public:
    static CanvasSystem& Current() { return Runtime::Get<CanvasSystem>(); }

    CanvasSystem();
    ~CanvasSystem() override;

    // Each is listed while it is enabled.
    std::vector<Canvas*> screenCanvases;
    std::vector<WorldCanvas*> worldCanvases;
    std::vector<LayoutGroup*> layouts;

    // Brings every rectangle up to date with the screen's size and the layouts.
    void LayOut();
    // Paints out of sight the ways of painting that the loading screen does not use: a camera's picture, and a
    // canvas in the world. The driver compiles a program for each way when it is first drawn so, which on a first
    // run takes it some 25 ms each.
    void RehearsePainting();
    void Run(Phase phase) override;
    PhaseSet Phases() const override { return {Phase::Input, Phase::Layout}; }

private:
    Painter& ReadyPainter();
    void DrawScreen();
    void DrawWorld(const View& view);

    PointerRouter router;
    // What LayOut last saw of LayoutGroup::StaleMarks and SceneObject::StructureChanges.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> seenChanges;
    std::unique_ptr<Painter> painter;
};

} // namespace Reelmoor
