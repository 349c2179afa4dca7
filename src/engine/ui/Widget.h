#pragma once

#include "engine/ui/RectTransform.h"

namespace Reelmoor {

class Painter;

// What a rectangle inherits from those around it.
struct DrawState {
    Mat4 matrix; // from its own space to the screen's, or to its world canvas's
    Rect clip{Vec2(-1e9f), Vec2(1e9f)};
    float alpha = 1;
    int sortOrder = 0;
    bool grey = false, touchable = true;
    bool posed = true; // false leaves out what Pose does

    // Moves, scales and turns the picture alone: positions and touches stay where they were.
    void Pose(Vec2 center, Vec2 offset, float scale, float degrees = 0);
    // The upright box around a rectangle of its own space.
    Rect Enclose(const Rect& local) const;
};

// A component that lives on a canvas. It gives its object a rectangle if there is none.
class Widget : public Component {
public:
    RectTransform& Rectangle() const { return *rectangle; }

    // Changes how this rectangle and all within it are drawn and touched.
    virtual void Affect(DrawState&) const {}
    virtual void Paint(Painter&, const DrawState&) const {}
    virtual void OnResized() {}
    virtual void OnChildResized() {}

protected:
    void OnAttached() override;

private:
    RectTransform* rectangle = nullptr;
};

} // namespace Reelmoor
