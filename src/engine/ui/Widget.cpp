#include "engine/ui/Widget.h"

namespace Reelmoor {

void DrawState::Pose(Vec2 center, Vec2 offset, float scale, float degrees)
{
    if (!posed || (offset == Vec2() && scale == 1 && degrees == 0))
        return;
    matrix *= Compose(Vec3(center + offset, 0), AngleAxis(degrees, axis::Forward), Vec3(scale));
    matrix *= Compose(Vec3(-center, 0));
}

Rect DrawState::Enclose(const Rect& local) const
{
    const Vec2 size = glm::abs(Vec2(matrix[0])) * local.Width() + glm::abs(Vec2(matrix[1])) * local.Height();
    return Rect::Around(Vec2(TransformPoint(matrix, Vec3(local.Center(), 0))), size);
}

void Widget::OnAttached()
{
    rectangle = &Object().GetOrAdd<RectTransform>();
    rectangle->widgets.push_back(this);
}

} // namespace Reelmoor
