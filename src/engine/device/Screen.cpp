/*
 * Keeps the display's measurements in one system held by the runtime, which all the static
 * functions read and write. The safe area is worked out anew at each call, so the setters may come
 * in any order.
 */
#include "engine/device/Screen.h"

#include "engine/scene/Runtime.h"

namespace Reelmoor {
namespace {

struct Display : System {
    Vec2 size{1280, 720}, insetLeftBottom, insetRightTop;
    float dpi = 96, reservedBottom = 0, reservedTop = 0;
};

Display& Current()
{
    return Runtime::Get<Display>();
}

} // namespace

Vec2 Screen::Size()
{
    return Current().size;
}

float Screen::Dpi()
{
    return Current().dpi;
}

// Insets are pixels, reserved edges are shares of the present height. With no insets, a bottom
// share of 0.1 on 1280 x 720 puts the lower corner at (0, 72).
Rect Screen::SafeArea()
{
    const Display& display = Current();
    return {display.insetLeftBottom + Vec2(0, display.reservedBottom * display.size.y),
            display.size - display.insetRightTop - Vec2(0, display.reservedTop * display.size.y)};
}

void Screen::SetSize(int width, int height)
{
    // At least 1 each way, so that code dividing by the size never meets a zero.
    Current().size = glm::max(Vec2(width, height), 1.f);
}

void Screen::SetDpi(float dpi)
{
    Current().dpi = dpi;
}

void Screen::SetSafeInsets(Vec2 leftBottom, Vec2 rightTop)
{
    Current().insetLeftBottom = leftBottom;
    Current().insetRightTop = rightTop;
}

void Screen::ReserveEdges(float bottomShare, float topShare)
{
    Current().reservedBottom = bottomShare;
    Current().reservedTop = topShare;
}

} // namespace Reelmoor
