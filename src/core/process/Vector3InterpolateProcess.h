/*
 * Interpolates between two vectors over a fixed time, after an optional delay, and applies the
 * result to an object's position or scale. The base classes call TimeUpdated as time passes and
 * once more on termination, when the time portion is 1. The overrides let the base version compute
 * the vector before they apply it. SetInfo leaves the clock alone; OnBegin and Reset set it to 0.
 */
#pragma once

#include "core/process/TimedProcess.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

// From a portion of the time to a portion of the way. It may overshoot; an empty one is linear.
using EaseCurve = std::function<float(float)>;

class Vector3InterpolateProcess : public DelayedProcess {
public:
    void SetInfo(Vec3 from, Vec3 to, float seconds, float delay = 0, EaseCurve curve = {}, Action onCompleted = {})
    {
        fromVector3 = from;
        toVector3 = to;
        easeCurve = std::move(curve);
        SetTiming(seconds, delay, std::move(onCompleted));
    }

    // Stays as it was during a delay, because TimeUpdated is not called then.
    Vec3 Current() const { return curVector3; }

protected:
    void TimeUpdated() override
    {
        // Half-way through the time, a curve that squares its input gives 0.25 of the way. To
        // finish on the target, a curve has to return 1 for 1.
        curVector3 = Lerp(fromVector3, toVector3, easeCurve ? easeCurve(TimePortion()) : TimePortion());
    }

private:
    Vec3 fromVector3, toVector3, curVector3;
    EaseCurve easeCurve;
};

class TransformInterpolateProcess : public Vector3InterpolateProcess {
public:
    void SetInfo(SceneObject& object, Vec3 from, Vec3 to, float seconds, bool inWorld = true, float delay = 0,
                 EaseCurve curve = {}, Action onCompleted = {})
    {
        // This drops the follow-ups, so attach them after SetInfo.
        Vector3InterpolateProcess::SetInfo(from, to, seconds, delay, std::move(curve), std::move(onCompleted));
        transform = object;
        isWorldInterpolate = inWorld;
    }

protected:
    void TimeUpdated() override
    {
        Vector3InterpolateProcess::TimeUpdated();
        // Without the object the process still runs its full time and calls onCompleted.
        if (transform)
            isWorldInterpolate ? transform->SetPosition(Current()) : transform->SetLocalPosition(Current());
    }

private:
    Ref<SceneObject> transform;
    bool isWorldInterpolate = true;
};

// Cancelled when its object is destroyed.
class TransformScaleProcess : public Vector3InterpolateProcess {
public:
    void SetInfo(SceneObject& object, Vec3 from, Vec3 to, float seconds, float delay = 0, EaseCurve curve = {},
                 Action onCompleted = {})
    {
        Vector3InterpolateProcess::SetInfo(from, to, seconds, delay, std::move(curve), std::move(onCompleted));
        transform = object;
    }

protected:
    void TimeUpdated() override
    {
        // Noticed while the time is still running, this ends the process without onCompleted.
        if (!transform)
            return Cancel();
        Vector3InterpolateProcess::TimeUpdated();
        transform->SetLocalScale(Current());
    }

private:
    Ref<SceneObject> transform;
};

} // namespace Reelmoor
