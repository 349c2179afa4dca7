/*
 * Builds the nodes that show something and take no input of their own. Framed makes the sized
 * background for most of them, and IconAndText or direct children fill it. Contents are assigned
 * as Picture and Text so that the typed handles can change them later, while the marks at the end
 * are single nodes laid over this rectangle.
 */
#include "art/theme/IconAndText.h"

namespace Reelmoor::theme {

// NodeBase's amounts, bars, slots and marks.

namespace {

Node Framed(const NodeBase& parent, std::string name, const Sprite& frame, Vec2 size)
{
    return parent.Panel(frame).Named(std::move(name)).Size(size);
}

} // namespace

AmountNode NodeBase::Amount(Sprite icon, std::string words, float height) const
{
    const LayoutNode row = Row(height / 10).Named("Amount").Size({height * 4, height});
    // Inside a row the amount is as long as its contents; elsewhere it keeps a width of four
    // heights, 256 for the default 64.
    if (Object().Find<RowLayout>())
        row.FitContent();
    Parts::Assign(row, "Picture", row.Icon(std::move(icon), height));
    // The lettering is 0.64 of the height, about 41 for 64, but never under 30.
    Parts::Assign(row, "Text", row.Label(std::move(words), {std::max(30.f, height * 0.64f), colors::White, true}));
    return row;
}

AmountNode NodeBase::Counter(Sprite icon, std::string words) const
{
    const Node plate = Framed(*this, "Counter", frames::Plate, {300, 72});
    // Negative margins let the icon outgrow the plate: the content is 298 x 88, so the icon's side
    // is min(88, 107) = 88.
    IconAndText::Build(plate, {-18, -8, 20, -8}, std::move(icon), std::move(words), text::Value);
    return plate;
}

BarNode NodeBase::Bar(Tone tone) const
{
    const Node bar = Framed(*this, "Bar", "icons/frames/bar", {420, 48});
    Parts::Assign(bar, "Picture", bar.Image(FillSprite(tone)).Named("Fill").Fill(5));
    Parts::Assign(bar, "Text", bar.Label({}, text::Caption).Fill({16, -4}));
    return bar;
}

SlotNode NodeBase::Slot(Sprite frame, Sprite icon) const
{
    const Node slot = Framed(*this, "Slot", frame, Vec2(160));
    // Spans of 0.82 each way keep the icon square, 131.2 in a slot of 160, and slightly above the
    // centre.
    Parts::Assign(slot, "Picture", slot.Icon(std::move(icon)).Stretch({0.09f, 0.11f}, {0.91f, 0.93f}));
    Parts::Assign(slot, "Text", slot.Label({}, text::Caption).Bottom(44, 10, 14).Align(anchors::Right));
    return slot;
}

AmountNode NodeBase::Ribbon(std::string title) const
{
    const Node ribbon = Framed(*this, "Ribbon", "icons/frames/ribbon", {640, 136});
    // Without a sprite no Picture is assigned, so Picture() throws on a ribbon, and on a tag too.
    IconAndText::Build(ribbon, {78, 6, 78, 42}, {}, std::move(title), text::Title);
    return ribbon;
}

AmountNode NodeBase::Tag(std::string words, Tone tone) const
{
    const Node tag = Framed(*this, "Tag", ButtonSprite(tone), {150, 56});
    ImageNode(tag)->borderScale = 0.6f;
    IconAndText::Build(tag, {14, 2, 14, 10}, {}, std::move(words), text::Caption);
    return tag;
}

ImageNode NodeBase::Rays(float size, Color tint) const
{
    // At the default spin of -20 degrees a second, a full turn takes 18 seconds.
    const ImageNode rays = Icon("icons/rays", size).Named("Rays").Tint(tint).At(anchors::Center).Spin();
    rays.Icon("icons/glow").Fill(size * 0.12f).Tint(tint);
    return rays;
}

ImageNode NodeBase::Badge(Sprite sprite, Vec2 corner, float size) const
{
    // Pushes the badge outwards from its corner: at the top right a size of 50 gives 0.5 * 50 *
    // 0.3 = 7.5 each way. At the centre it is zero.
    const Vec2 overhang = (corner - anchors::Center) * size * 0.3f;
    return Icon(std::move(sprite), size).Named("Badge").At(corner, overhang);
}

ImageNode NodeBase::RedDot() const
{
    return Badge("icons/red_dot", anchors::TopRight, 50).Named("RedDot").Pulse(0.1f).Hidden();
}

ImageNode NodeBase::Highlight(Color tint) const
{
    // Reaches 8 past every edge, and Fill keeps it out of any layout's flow.
    return Image("icons/frames/highlight", tint).Named("Highlight").Fill(-8);
}

Node NodeBase::Veil(Sprite mark) const
{
    const Node veil = Panel(frames::Round, Ink.WithAlpha(0.55f)).Named("Veil").Fill(2);
    veil.Icon(std::move(mark), 84);
    return veil;
}

} // namespace Reelmoor::theme
