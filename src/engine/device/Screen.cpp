#include "engine/device/Screen.h"

#include "engine/scene/Runtime.h"

namespace Reelmoor {
namespace {

struct Display : System {
    Vec2 size{1280, 720}, insetLeftBottom, insetRightTop;
    float dpi = 96;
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

Rect Screen::SafeArea()
{
    return {Current().insetLeftBottom, Size() - Current().insetRightTop};
}

void Screen::SetSize(int width, int height)
{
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

} // namespace Reelmoor
