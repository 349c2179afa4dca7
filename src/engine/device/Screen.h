#pragma once

#include "engine/math/Rect.h"

namespace Reelmoor {

// The display of the running game, in pixels from the bottom left. Without a window it is 1280 x 720 until set.
class Screen {
public:
    static int Width() { return int(Size().x); }
    static int Height() { return int(Size().y); }
    static Vec2 Size();
    // 0 when the display does not say.
    static float Dpi();
    // What no notch, rounded corner or banner hides.
    static Rect SafeArea();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeInsets(Vec2 leftBottom, Vec2 rightTop);
    // Takes these shares of the height out of the safe area too, for something that lies over the game.
    static void ReserveEdges(float bottomShare, float topShare);
};

} // namespace Reelmoor
