#pragma once

#include "engine/ui/Widget.h"

namespace Reelmoor {

// The root of an interface, or a part of one with a sort order of its own.
// A root canvas spans the screen's safe area and is at least 1920 x 1080 units each way.
class Canvas final : public Widget {
public:
    static inline const Vec2 ReferenceSize{1920, 1080};

    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    // Pixels to a canvas unit.
    static float Scale();
    // From the safe area out to the screen's edges, in canvas units.
    static Insets UnsafeMargins();

    // Higher is in front, though never behind the canvas it is in. Equals are drawn in the order of the hierarchy.
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }

    bool IsRoot() const { return root; }
    void FitToScreen();
    void Affect(DrawState& state) const override { state.sortOrder = std::max(state.sortOrder, sortOrder); }

private:
    void OnAttached() override;
    void OnParentChanged(bool keptWorldPlacement) override;
    void OnEnable() override;
    void OnDisable() override;
    void FindRole();

    int sortOrder;
    bool root = false;
};

} // namespace Reelmoor
