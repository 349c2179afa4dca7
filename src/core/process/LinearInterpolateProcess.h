#pragma once

#include "core/process/Process.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

// Moves a value to its end at a constant speed, whatever the speed's sign, and never past it.
class LinearInterpolateProcess : public Process {
public:
    LinearInterpolateProcess(float start, float end, float speed, float epsilon)
        : current(start), end(end), speed(speed), epsilon(epsilon)
    {
    }

    float Current() const { return current; }
    float Speed() const { return speed; }

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override;

    Signal<float> TimeUpdateCallback;

protected:
    virtual void TimedUpdate() { TimeUpdateCallback(current); }

    float current, end, speed, epsilon;
};

// Slides an object along world x, keeping the y and z it had at construction.
class TransformMoveXProcess : public LinearInterpolateProcess {
public:
    TransformMoveXProcess(SceneObject& transform, float start, float end, float speed);

    void SetInfo(float from, float to);
    // Goes on from where the object is now.
    void Reset() { current = transform->Position().x; }

protected:
    void TimedUpdate() override;

private:
    Ref<SceneObject> transform;
    Vec3 curPos;
};

// Moves an object along a line at a constant speed.
class TranformInterpolateProcess : public Process {
public:
    void SetInfo(SceneObject& transform, Vec3 startPosition, Vec3 endPosition, float unitsPerSecond);
    // Never updated; read the object's position instead.
    Vec3 CurrentPosition() const { return {}; }

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override {}

private:
    Ref<SceneObject> movetransform;
    Vec3 startPos, endPos;
    float speed = 0, timer = 0;
};

} // namespace Reelmoor
