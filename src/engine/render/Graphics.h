#pragma once

#include "engine/base/Signal.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Lighting.h"
#include "engine/render/View.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/Runtime.h"

namespace Reelmoor {

class Framebuffer;

// Draws a frame: the cameras with targets, the world through the current camera, then the overlay.
// Without a window it draws off screen, and touches GL only then.
class Graphics : public System {
public:
    static Graphics& Current() { return Runtime::Get<Graphics>(); }

    Graphics();
    ~Graphics() override;

    Lighting lighting;
    // After everything else in the world, with its depth still there: labels and world-space canvases.
    Signal<const View&> onDrawWorld;
    // Last, over the whole screen: the canvas.
    Signal<> onDrawOverlay;

    // The screen as it stands, with its edges smoothed as on a graphics card. No time passes.
    Bitmap Capture();
    bool IsCapturing() const { return isCapturing; }

    void Run(Phase phase) override;
    PhaseSet Phases() const override { return {Phase::Draw}; }

private:
    void DrawFrame();

    std::unique_ptr<Framebuffer> offscreen;
    bool isCapturing = false;
};

} // namespace Reelmoor
