#pragma once

#include "engine/ui/Widget.h"

namespace Reelmoor {

// Places the active children of its rectangle, before the frame is drawn and only when something changed.
// It takes over their anchors and positions. After changing a setting of a live layout, call Rebuild.
class LayoutGroup : public Widget {
public:
    Insets padding;
    Vec2 alignment = anchors::Center; // of the children within spare room
    bool fitContent = false;          // its own length follows the children

    // Now, with the layouts within it, for code that measures the result.
    void Rebuild();
    // False when there was nothing to do.
    bool RebuildIfStale();

    void OnResized() override { MarkStale(); }
    void OnChildResized() override { MarkStale(); }

    // Counts the times any layout was made stale: with SceneObject::StructureChanges, one number to tell
    // that none of them can have anything to do.
    static std::uint64_t StaleMarks() { return staleMarks; }

protected:
    virtual void Arrange(const std::vector<RectTransform*>& children) = 0;
    Rect Inner() const { return padding.Shrink(Rectangle().LocalRect()); }
    // `fromTopLeft` runs right and down from the inner corner to the child's.
    void Put(RectTransform& child, Vec2 fromTopLeft, Vec2 size) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void MarkStale()
    {
        stale = true;
        ++staleMarks;
    }

    static inline std::uint64_t staleMarks = 0;
    bool stale = true;
    std::uint32_t seenStructure = 0;
};

// Children keep their sizes, except flexible ones along the line and all of them across it with `stretchAcross`.
class LineLayout : public LayoutGroup {
public:
    float spacing;
    bool stretchAcross = false;

protected:
    LineLayout(int along, float spacing) : spacing(spacing), along(along) {}

private:
    void Arrange(const std::vector<RectTransform*>& children) override;

    int along;
};

// Left to right.
class RowLayout final : public LineLayout {
public:
    explicit RowLayout(float spacing = 0) : LineLayout(0, spacing) {}
};

// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    explicit ColumnLayout(float spacing = 0) : LineLayout(1, spacing) {}
};

// Equal cells in rows from the top. With `fitContent` its height follows the rows.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(Vec2 cellSize, Vec2 spacing = {}) : cellSize(cellSize), spacing(spacing)
    {
        alignment = anchors::Top;
    }

    Vec2 cellSize, spacing;
    int fixedColumns = 0; // 0 is as many as fit

    int Columns() const;
    // Padding included.
    float HeightFor(int cells) const;

private:
    void Arrange(const std::vector<RectTransform*>& children) override;
};

} // namespace Reelmoor
