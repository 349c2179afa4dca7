/*
 * Flattens trees of scene objects into a list of rectangles, each with the state it is drawn in.
 * ListScreen and ListCanvas start Gather at a root, which hands a copy of the state down the tree:
 * Enter adds a child's placement, then ApplyWidgets lets its widgets change the result. The
 * finished list is sorted once. StateOnScreen gets the same kind of state for a single object by
 * climbing to its root canvas instead.
 */
#include "engine/ui/paint/CanvasList.h"

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace Reelmoor {
namespace {

void Enter(const SceneObject& object, DrawState& state)
{
    // Without rotation or scale only the translation column changes, so one matrix-vector product
    // does the work of a full multiplication.
    if (object.LocalRotation() == Quat() && object.LocalScale() == Vec3(1))
        state.matrix[3] = state.matrix * Vec4(object.LocalPosition(), 1);
    else
        state.matrix *= Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

void ApplyWidgets(const RectTransform* rectangle, DrawState& state)
{
    if (rectangle)
        for (const Widget* widget : rectangle->Widgets())
            if (widget->IsEnabled())
                widget->Affect(state);
}

// With some room, since badges and glows hang over a cell's edge.
bool IsScrolledAway(const RectTransform& cell, const DrawState& state)
{
    constexpr float overhang = 60;
    return !state.Enclose(cell.LocalRect().Expanded(overhang)).Overlaps(state.clip);
}

void Gather(const SceneObject& object, const RectTransform* rectangle, DrawState state, CanvasList& list)
{
    // Widgets go first, since one of them may bring the alpha to 0 or empty the clip, and that
    // drops the whole subtree.
    ApplyWidgets(rectangle, state);
    if (state.alpha <= 0 || state.clip.IsEmpty())
        return;
    if (rectangle)
        list.push_back({rectangle, state});

    // With five or more children under a layout group, a cell outside the clip is skipped together
    // with everything below it.
    const bool holdsCells = object.Children().size() > 4 && object.Find<LayoutGroup>();
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive() || child->IsBeingDestroyed())
            continue;
        DrawState inner = state;
        Enter(*child, inner);
        const auto* cell = child->Find<RectTransform>();
        if (!(holdsCells && cell && IsScrolledAway(*cell, inner)))
            Gather(*child, cell, inner, list);
    }
}

void Sort(CanvasList& list)
{
    // Stable, so that items of equal order keep the order of the walk: parents before children,
    // earlier siblings before later ones.
    std::ranges::stable_sort(list, {}, [](const DrawItem& item) { return item.state.sortOrder; });
}

DrawState RootState(const SceneObject& root, Posing posing)
{
    return {.matrix = root.WorldMatrix(), .clip = {{}, Screen::Size()}, .posed = posing == Posing::Posed};
}

} // namespace

CanvasList ListScreen(Posing posing)
{
    CanvasList list;
    for (const Canvas* canvas : CanvasSystem::Current().screenCanvases)
        Gather(canvas->Object(), &canvas->Rectangle(), RootState(canvas->Object(), posing), list);
    Sort(list);
    return list;
}

CanvasList ListCanvas(const SceneObject& root, const DrawState& state)
{
    CanvasList list;
    Gather(root, root.Find<RectTransform>(), state, list);
    Sort(list);
    return list;
}

std::optional<DrawState> StateOnScreen(const SceneObject& object)
{
    std::optional<DrawState> state;
    // The recursion ends at a root canvas, so the widgets of every ancestor up to it have acted
    // before this object is placed.
    if (const auto* canvas = object.Find<Canvas>(); canvas && canvas->IsRoot())
        state = RootState(object, Posing::AtRest);
    else if (object.Parent() && (state = StateOnScreen(*object.Parent())))
        Enter(object, *state);
    if (state)
        ApplyWidgets(object.Find<RectTransform>(), *state);
    return state;
}

} // namespace Reelmoor
