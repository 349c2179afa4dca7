/*
 * Builds interface trees: each call adds a child and sizes it to suit the layout of its parent.
 * Most containers and pictures go through Group, and so through Spread, which picks the starting
 * size; Label and Icon add their child directly because they size themselves. Resize later
 * replaces the starting size on the axes it is given.
 */
#include "art/theme/Nodes.h"

namespace Reelmoor::theme {

// NodeBase's sizing, containers, text and pictures.

namespace {

constexpr float lineHeight = 1.35f; // of the font size
constexpr float scrollPadding = 14; // room for the marks that overhang a tile

// Null when there is no parent, the rect opts out of layout, or the parent has no such layout, so
// callers can treat null as free placement.
template <class Layout>
Layout* LayoutAround(const RectTransform& rect)
{
    return rect.Parent() && !rect.IgnoresLayout() ? rect.Parent()->Object().Find<Layout>() : nullptr;
}

RectTransform& Spread(RectTransform& rect)
{
    // In a line a child takes all the room across and a share along it, in a grid the cell's size,
    // and elsewhere it fills the parent.
    const auto* line = LayoutAround<LineLayout>(rect);
    if (!line)
        return LayoutAround<GridLayout>(rect) ? rect.SetSize(LayoutAround<GridLayout>(rect)->cellSize) : rect.Fill();
    // Padding larger than the parent would give a negative size, hence the floor of 0.
    const Vec2 room = glm::max(rect.Parent()->Size() - line->padding.Total(), Vec2(0));
    rect.SetSize(LayoutAround<RowLayout>(rect) ? Vec2(TouchSize, room.y) : Vec2(room.x, TouchSize));
    // A line that fits its content takes its length from its children, so it has no spare length
    // to share out.
    return rect.SetFlexible(line->fitContent ? 0 : 1);
}

template <class Layout, class... Args>
LayoutNode Scrolling(const NodeBase& parent, ScrollView::Direction direction, Args... args)
{
    const Node view = parent.Group("ScrollView");
    // Within a frame, what scrolls passes under the rim rather than over it.
    if (parent.Object().Find<Image>() && !parent.Object().Find<LayoutGroup>())
        view.Fill({3, 7, 3, 3});
    RectTransform& content = view.Add<ScrollView>(direction).Content();
    auto& layout = content.Add<Layout>(args...);
    if constexpr (std::same_as<Layout, ColumnLayout>)
        layout.stretchAcross = true;
    // The content is returned rather than the view, so children added to the result are the ones
    // that scroll.
    return LayoutNode(content).Padding(scrollPadding).FitContent();
}

} // namespace

void NodeBase::Resize(std::optional<float> width, std::optional<float> height) const
{
    // A label fitted to its words would compete with the given width.
    if (width)
        StopFitting();
    // Along a line, a fixed length must end the flexible share: width in a row, height otherwise.
    if (LayoutAround<RowLayout>(*rect) ? width : height)
        rect->SetFlexible(0);
    // An axis that is given a length no longer follows the parent.
    Vec2 min = rect->AnchorMin(), max = rect->AnchorMax();
    // Read before the anchors move, so an axis without a new length keeps its present one.
    const Vec2 size{width.value_or(rect->Size().x), height.value_or(rect->Size().y)};
    if (width)
        min.x = max.x = (min.x + max.x) / 2;
    if (height)
        min.y = max.y = (min.y + max.y) / 2;
    rect->SetAnchors(min, max).SetSize(size);
}

void NodeBase::Rename(std::string name) const
{
    // Something that takes pointer input keeps its own name and gains an alias. A ScrollView is
    // renamed like any plain object.
    if (Object().Find<IPointerListener>() && !Object().Find<ScrollView>())
        Object().AddAlias(std::move(name));
    else
        Object().SetName(std::move(name));
}

void NodeBase::StopFitting() const
{
    if (auto* label = Object().Find<Reelmoor::Label>())
        label->SetFit(Reelmoor::Label::Fit::None);
}

Node NodeBase::Group(std::string name) const
{
    return Spread(rect->AddChild(std::move(name)));
}

Node NodeBase::Panel(const Sprite& frame, Color tint) const
{
    return Image(frame, tint).Named("Panel");
}

LayoutNode NodeBase::Row(float spacing) const
{
    return Group("Row").Add<RowLayout>(spacing);
}

LayoutNode NodeBase::Column(float spacing) const
{
    return Group("Column").Add<ColumnLayout>(spacing);
}

LayoutNode NodeBase::Stack(float spacing) const
{
    auto& layout = Group("Stack").Add<ColumnLayout>(spacing);
    // The one difference from Column: children are stretched to the full width.
    layout.stretchAcross = true;
    return layout;
}

LayoutNode NodeBase::Grid(Vec2 cell, float spacing) const
{
    return Group("Grid").Add<GridLayout>(cell, Vec2(spacing));
}

LayoutNode NodeBase::ScrollList(float spacing) const
{
    return Scrolling<ColumnLayout>(*this, ScrollView::Direction::Vertical, spacing);
}

LayoutNode NodeBase::ScrollGrid(Vec2 cell, float spacing) const
{
    return Scrolling<GridLayout>(*this, ScrollView::Direction::Vertical, cell, Vec2(spacing));
}

LayoutNode NodeBase::ScrollRow(float spacing) const
{
    return Scrolling<RowLayout>(*this, ScrollView::Direction::Horizontal, spacing);
}

LabelNode NodeBase::Label(std::string words, Lettering lettering) const
{
    RectTransform& box = rect->AddChild("Label");
    auto& label = box.Add<Reelmoor::Label>(std::move(words), lettering.size, lettering.color);
    if (lettering.outlined)
        label.SetOutline(Ink, 0.11f).SetShadow(Ink);

    if (const auto* line = LayoutAround<LineLayout>(box)) {
        box.SetSize({rect->Size().x, lettering.size * lineHeight});
        // The label takes the width of its words unless a column stretches it; in a row it does so
        // regardless.
        if (!line->stretchAcross || LayoutAround<RowLayout>(box))
            label.SetFit(Reelmoor::Label::Fit::Width);
    } else {
        Spread(box);
    }
    return label;
}

ImageNode NodeBase::Icon(Sprite sprite, float size) const
{
    // Sized directly instead of through Spread, so the icon starts at the size asked for in any
    // parent.
    auto& image = rect->AddChild("Icon").SetSize(Vec2(size)).Add<Reelmoor::Image>("icons/circle");
    // Set afterwards, so that an icon still waiting for its sprite draws nothing rather than a white square.
    image.SetSprite(std::move(sprite));
    image.preserveAspect = true;
    return image;
}

ImageNode NodeBase::Image(Sprite sprite, Color tint) const
{
    return Group("Image").Add<Reelmoor::Image>(std::move(sprite), tint);
}

} // namespace Reelmoor::theme
