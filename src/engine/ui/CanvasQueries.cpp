/*
 * Answers questions about what is on screen: what a touch would hit, which controls and texts can
 * be seen, and how to scroll something into view. Most answers come from walking the list of drawn
 * items and cutting each item's bounds to its clip; hit testing goes through TargetAmong, which
 * Controls also uses to leave out what is covered.
 */
#include "engine/ui/CanvasQueries.h"

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/paint/CanvasList.h"

#include <algorithm>

namespace Reelmoor::canvas {
namespace {

Rect ShownPart(const DrawItem& item)
{
    return item.state.Enclose(item.rectangle->LocalRect()).Intersection(item.state.clip);
}

SceneObject* TargetAmong(const CanvasList& list, Vec2 pixel)
{
    // Walks from the last item to the first, so that the one in front wins.
    for (auto item = list.rbegin(); item != list.rend(); ++item) {
        const RectTransform& rectangle = *item->rectangle;
        // The bounds test comes before the exact one, which matters for turned rectangles whose
        // bounds are larger than they are. A rectangle that blocks touches is returned even
        // without listeners, hiding what lies behind it.
        if (item->state.touchable && ShownPart(*item).Contains(pixel) &&
            (rectangle.BlocksTouches() || !PointerListenersOf(rectangle.Object()).empty()) &&
            rectangle.ContainsScreenPoint(pixel))
            return &rectangle.Object();
    }
    return nullptr;
}

} // namespace

SceneObject* TouchTargetAt(Vec2 pixel)
{
    return TargetAmong(ListScreen(Posing::AtRest), pixel);
}

std::vector<Control> Controls()
{
    std::vector<Control> controls;
    const CanvasList list = ListScreen(Posing::AtRest);
    for (const DrawItem& item : list) {
        SceneObject& object = item.rectangle->Object();
        const Rect shown = ShownPart(item);
        // Only the centre of the shown part is tried, so a control covered just there is left out
        // even if its edges are free.
        if (std::ranges::any_of(PointerListenersOf(object), &IPointerListener::IsInteractable) && !shown.IsEmpty() &&
            TargetAmong(list, shown.Center()) == &object)
            controls.push_back({&object, shown});
    }
    return controls;
}

std::vector<std::string> VisibleTexts()
{
    std::vector<std::string> texts;
    for (const DrawItem& item : ListScreen(Posing::AtRest))
        for (const Label* label : item.rectangle->Object().FindAll<Label>())
            if (label->IsEnabled() && label->Alpha() > 0 && !label->Text().empty() && !ShownPart(item).IsEmpty())
                texts.push_back(label->PlainText());
    return texts;
}

bool IsVisible(const SceneObject& object)
{
    if (!object.IsActiveInHierarchy())
        return false;
    const auto state = StateOnScreen(object);
    const auto* rectangle = object.Find<RectTransform>();
    // An active object that has no state on screen counts as visible.
    return !state || (state->alpha > 0 && (!rectangle || !ShownPart({rectangle, *state}).IsEmpty()));
}

void ScrollIntoView(const SceneObject& object)
{
    const auto* target = object.FindInParents<RectTransform>();
    // The rectangles compared below depend on an up-to-date layout.
    CanvasSystem::Current().LayOut();
    // Goes outwards through every enclosing ScrollView, since an inner list may itself be scrolled
    // out of an outer one.
    for (const SceneObject* around = object.Parent(); target && around; around = around->Parent()) {
        auto* list = around->Find<ScrollView>();
        if (!list || !object.IsWithin(list->Content().Object()))
            continue;
        // Read afresh at each level, because scrolling an inner list moves the target.
        const Rect window = list->Rectangle().ScreenRect(), wanted = target->ScreenRect();
        if (window.Intersection(wanted) != wanted)
            list->ScrollTo(*target);
    }
}

} // namespace Reelmoor::canvas
