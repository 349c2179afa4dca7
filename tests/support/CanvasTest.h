#pragma once

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace Reelmoor {

// A root canvas on a 1920 x 1080 screen, where a unit is a pixel, and fingers to touch it with.
class CanvasTest : public EngineTest {
protected:
    using enum FingerEvent::Kind;

    CanvasTest()
    {
        Screen::SetSize(1920, 1080);
        root = SceneObject::Create("Canvas").Add<Canvas>().Rectangle();
    }

    // From the screen's bottom left corner.
    RectTransform& Box(Vec2 corner, Vec2 size)
    {
        return root->AddChild("Box").Place(anchors::BottomLeft, corner, size);
    }

    void Send(InputEvent event)
    {
        Input::Current().Push(std::move(event));
        RunFrames();
    }

    void Finger(FingerEvent::Kind kind, Vec2 pixel, int id = 0) { Send(FingerEvent{kind, id, pixel}); }

    void Tap(Vec2 pixel)
    {
        Finger(Down, pixel);
        Finger(Up, pixel);
    }

    // Over ten frames; the finger stays down.
    void Drag(Vec2 from, Vec2 by)
    {
        Finger(Down, from);
        for (int step = 1; step <= 10; ++step)
            Finger(Move, from + by * float(step) / 10.f);
    }

    Ref<RectTransform> root;
};

} // namespace Reelmoor
