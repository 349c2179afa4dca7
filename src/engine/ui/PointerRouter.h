#pragma once

#include "engine/base/Ref.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/PointerListener.h"

#include <map>

namespace Reelmoor {

class SceneObject;

// Those that are enabled.
std::vector<IPointerListener*> PointerListenersOf(const SceneObject& object);

// Hands each finger to the object it landed on, until it lifts or something around that object takes the drag.
class PointerRouter {
public:
    void Route(const InputEvent& event);

private:
    struct Touch {
        Ref<SceneObject> object;
        std::vector<IPointerListener*> listeners; // good for as long as the object is
        Vec2 start, last;
        bool claimed = false;
    };
    using Handler = void (IPointerListener::*)(const PointerEvent&);

    static void Tell(const Touch& touch, Handler handler, const PointerEvent& event);
    static void Give(Touch& touch, SceneObject& object, const PointerEvent& event);
    static void OfferDrag(Touch& touch, const PointerEvent& event);
    static void Wheel(const WheelEvent& wheel);
    void Press(const FingerEvent& finger);
    void Move(const FingerEvent& finger);
    void Release(const FingerEvent& finger);

    std::map<int, Touch> touches;
};

} // namespace Reelmoor
