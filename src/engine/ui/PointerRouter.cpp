/*
 * Turns raw finger and wheel events into calls on the listeners of scene objects. A press finds
 * the topmost target and stores a touch under the finger's id; moves and the release then go to
 * that touch, wherever the finger is. Once the finger has travelled far enough, the drag is
 * offered from the touched object outwards, and an outer taker replaces it as the touch's object.
 * The wheel keeps no state and is offered along the same chain of parents.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/base/Failure.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasQueries.h"

#include <algorithm>

namespace Reelmoor {
namespace {

// In canvas units: a thumb wobbles this much during a tap.
constexpr float DragThreshold = 20;

} // namespace

std::vector<IPointerListener*> PointerListenersOf(const SceneObject& object)
{
    std::vector<IPointerListener*> listeners;
    // The cast goes from component to interface, as the interface is no component itself.
    for (const auto& component : object.Components())
        if (auto* listener = dynamic_cast<IPointerListener*>(component.get()); listener && component->IsEnabled())
            listeners.push_back(listener);
    return listeners;
}

void PointerRouter::Route(const InputEvent& event)
{
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        Wheel(*wheel);
    } else if (const auto* finger = std::get_if<FingerEvent>(&event)) {
        if (finger->kind == FingerEvent::Kind::Move)
            return Move(*finger);
        Release(*finger); // also ends a touch whose lifting was never reported
        if (finger->kind == FingerEvent::Kind::Down)
            Press(*finger);
    }
}

void PointerRouter::Tell(const Touch& touch, Handler handler, const PointerEvent& event)
{
    // The object is tested before each call, because a handler may destroy it and leave the
    // remaining listener pointers dangling.
    for (IPointerListener* listener : touch.listeners)
        if (touch.object)
            Failures::Guard([&] { (listener->*handler)(event); });
}

void PointerRouter::Give(Touch& touch, SceneObject& object, const PointerEvent& event)
{
    touch.object = object;
    touch.listeners = PointerListenersOf(object);
    Tell(touch, &IPointerListener::OnPointerDown, event);
}

void PointerRouter::OfferDrag(Touch& touch, const PointerEvent& event)
{
    const auto wants = [&](const IPointerListener* one) { return one->WantsDrag(event.position - touch.start); };
    SceneObject* taker = touch.object;
    // If nobody wants the drag, the touch stays unclaimed: it can still become a click, and the
    // next move past the threshold offers it again.
    while (taker && std::ranges::none_of(PointerListenersOf(*taker), wants))
        taker = taker->Parent();
    touch.claimed = taker != nullptr;
    // The old object gets its up before the new one gets its down. That down is at the previous
    // position, so the drag that follows continues from it: last at 115 and now at 125 gives a
    // delta of 10.
    if (taker && taker != touch.object) {
        Tell(touch, &IPointerListener::OnPointerUp, event);
        Give(touch, *taker, {event.id, touch.last});
    }
}

void PointerRouter::Wheel(const WheelEvent& wheel)
{
    for (SceneObject* object = canvas::TouchTargetAt(wheel.position); object; object = object->Parent())
        for (IPointerListener* listener : PointerListenersOf(*object))
            if (listener->OnWheel(wheel.notches))
                return;
}

void PointerRouter::Press(const FingerEvent& finger)
{
    if (SceneObject* target = canvas::TouchTargetAt(finger.position))
        Give(touches[finger.id] = {.start = finger.position, .last = finger.position}, *target,
             {finger.id, finger.position});
}

void PointerRouter::Move(const FingerEvent& finger)
{
    const auto found = touches.find(finger.id);
    if (found == touches.end())
        return;
    Touch& touch = found->second;
    const PointerEvent event{finger.id, finger.position, finger.position - touch.last};
    // A hidden object hears no drags, but its last position is still kept current below, so it
    // meets no jump when shown again.
    if (touch.object && touch.object->IsActiveInHierarchy()) {
        // The scale turns canvas units into pixels: at a scale of 2 the finger must travel more
        // than 40. Drags are told before that too.
        if (!touch.claimed && glm::distance(finger.position, touch.start) > DragThreshold * Canvas::Scale())
            OfferDrag(touch, event);
        Tell(touch, &IPointerListener::OnDrag, event);
    }
    touch.last = finger.position;
}

void PointerRouter::Release(const FingerEvent& finger)
{
    // The touch leaves the map before any handler runs; the extracted node keeps it alive until
    // the end.
    const auto ended = touches.extract(finger.id);
    if (!ended)
        return;
    const Touch& touch = ended.mapped();
    const PointerEvent event{finger.id, finger.position, finger.position - touch.last};
    // Decided before the up is told, since that handler may move or hide the object. A touch ended
    // by a new down gets no click.
    const bool isClick = finger.kind == FingerEvent::Kind::Up && !touch.claimed &&
                         canvas::TouchTargetAt(finger.position) == touch.object;
    Tell(touch, &IPointerListener::OnPointerUp, event);
    if (isClick)
        Tell(touch, &IPointerListener::OnPointerClick, event);
}

} // namespace Reelmoor
