/*
 * Places child rectangles in a line or a grid. RebuildIfStale gathers the children that take part
 * and hands them to Arrange, which works out offsets from the top left inside the padding and
 * applies them with Put. Enabled groups list themselves with CanvasSystem, whose LayOut repeats
 * passes over them until nothing changes or its limit is reached; Rebuild settles one subtree at
 * once.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/CanvasSystem.h"

namespace Reelmoor {
namespace {

void SetExtent(RectTransform& rectangle, int axisIndex, float extent)
{
    Vec2 size = rectangle.Size();
    size[axisIndex] = extent;
    rectangle.SetSize(size);
}

float Span(int count, float each, float gap)
{
    // Three cells of 100 with gaps of 10 span 3 * 110 - 10 = 320. With a size of 0 it gives the
    // gaps alone, as LineLayout uses it.
    return count > 0 ? float(count) * (each + gap) - gap : 0;
}

// The share of spare room that goes to the left of and above what is aligned.
Vec2 Leading(Vec2 alignment)
{
    // Alignments count y from the bottom but Put counts it from the top, so TopLeft (0, 1) becomes
    // (0, 0).
    return {alignment.x, 1 - alignment.y};
}

} // namespace

void LayoutGroup::Rebuild()
{
    // Twice: widths pass inwards and fitted lengths outwards.
    const auto layouts = Object().FindAllInChildren<LayoutGroup>(SceneObject::Search::ActiveOnly);
    stale = true;
    for (LayoutGroup* layout : layouts)
        if (layout->IsEnabled())
            layout->RebuildIfStale();
    for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout)
        if ((*layout)->IsEnabled())
            (*layout)->RebuildIfStale();
}

bool LayoutGroup::RebuildIfStale()
{
    if (!stale && seenStructure == Object().StructureVersion())
        return false;
    std::vector<RectTransform*> children;
    for (const SceneObject* object : Object().Children()) {
        auto* child = object->Find<RectTransform>();
        if (child && object->IsActive() && !object->IsBeingDestroyed() && !child->IgnoresLayout())
            children.push_back(child);
    }
    Arrange(children);
    // Cleared after Arrange, so a mark that arranging puts on this same group is dropped and does
    // not cause another rebuild.
    stale = false;
    seenStructure = Object().StructureVersion();
    return true;
}

void LayoutGroup::Put(RectTransform& child, Vec2 fromTopLeft, Vec2 size) const
{
    const Vec2 corner = fromTopLeft + Vec2(padding.left, padding.top);
    // Pin wants the pivot's place, with y upward. Without padding, a 100 by 50 child at (10, 20)
    // with a centred pivot goes to (10, -70) + (50, 25) = (60, -45).
    child.Pin(anchors::TopLeft, Vec2(corner.x, -corner.y - size.y) + size * child.Pivot(), size);
}

void LayoutGroup::OnEnable()
{
    MarkStale();
    CanvasSystem::Current().layouts.push_back(this);
}

void LayoutGroup::OnDisable()
{
    std::erase(CanvasSystem::Current().layouts, this);
}

void LineLayout::Arrange(const std::vector<RectTransform*>& children)
{
    const int across = 1 - along;
    // A group that fits its content has no spare room to share, so there every child keeps its own
    // length.
    const auto weightOf = [this](const RectTransform* child) { return fitContent ? 0 : child->Flexible(); };
    float length = Span(int(children.size()), 0, spacing), weights = 0;
    for (RectTransform* child : children) {
        // First, because wrapped text grows as it narrows.
        if (stretchAcross)
            SetExtent(*child, across, Inner().Size()[across]);
        weights += weightOf(child);
        length += weightOf(child) > 0 ? 0 : child->Size()[along];
    }

    // Sizes are noted before the fit, which would stretch children that are still anchored to both ends.
    std::vector<Vec2> sizes;
    for (const RectTransform* child : children)
        sizes.push_back(child->Size());
    if (fitContent)
        SetExtent(Rectangle(), along, length + padding.Total()[along]);

    const Vec2 room = Inner().Size(), leading = Leading(alignment);
    // In a room of 300 with 120 taken by gaps and fixed children, 180 is spare, and weights 1 and
    // 2 get 60 and 120. When it is negative, flexible children shrink to 0, and a line without any
    // overhangs as the alignment says.
    const float spare = room[along] - length;
    Vec2 corner;
    corner[along] = weights > 0 ? 0 : spare * leading[along];
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 size = sizes[i];
        if (weightOf(children[i]) > 0)
            size[along] = std::max(spare, 0.f) * weightOf(children[i]) / weights;
        corner[across] = (room[across] - size[across]) * leading[across];
        Put(*children[i], corner, size);
        corner[along] += size[along] + spacing;
    }
}

int GridLayout::Columns() const
{
    constexpr float rounding = 0.01f;
    if (fixedColumns > 0)
        return fixedColumns;
    // Three cells of 100 with gaps of 10 just fit 320: (320 + 10) / 110 = 3. The rounding keeps a
    // width a hair short from dropping to 2 columns.
    return std::max(1, int((Inner().Width() + spacing.x + rounding) / std::max(cellSize.x + spacing.x, 1.f)));
}

float GridLayout::HeightFor(int cells) const
{
    // Rows are rounded up: 7 cells in 3 columns make (7 + 2) / 3 = 3.
    return Span((cells + Columns() - 1) / Columns(), cellSize.y, spacing.y) + padding.Total().y;
}

void GridLayout::Arrange(const std::vector<RectTransform*>& children)
{
    const int count = int(children.size()), columns = Columns();
    if (fitContent)
        Rectangle().SetHeight(HeightFor(count));
    // The block is aligned as a whole and counts every column, so a short last row starts level
    // with the rows above it.
    const Vec2 used(Span(columns, cellSize.x, spacing.x), HeightFor(count) - padding.Total().y);
    const Vec2 first = (Inner().Size() - used) * Leading(alignment);
    for (int i = 0; i < count; ++i)
        Put(*children[i], first + Vec2(i % columns, i / columns) * (cellSize + spacing), cellSize);
}

} // namespace Reelmoor
