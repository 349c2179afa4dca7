#pragma once

#include "art/theme/Palette.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Insets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widget.h"

namespace Reelmoor::theme {

class Node;
class ImageNode;
class LabelNode;
class LayoutNode;
class ButtonNode;
class ToggleNode;
class AmountNode;
class BarNode;
class SlotNode;

// A handle to a rectangle that is being laid out, with everything that can be made inside one.
// What is made "spread" fills this rectangle or, in a row or column, takes the spare room, until it is given a size.
class NodeBase {
public:
    NodeBase(RectTransform& rect) : rect(&rect) {}
    NodeBase(SceneObject& object) : NodeBase(object.GetOrAdd<RectTransform>()) {}
    NodeBase(const Widget& widget) : NodeBase(widget.Rectangle()) {}

    RectTransform& Rectangle() const { return *rect; }
    SceneObject& Object() const { return rect->Object(); }

    template <class T, class... Args>
    T& Add(Args&&... args) const
    {
        return Object().Add<T>(std::forward<Args>(args)...);
    }

    // Fills a field with the object, or with the first such component on or inside it.
    template <class T>
    operator Ref<T>() const
    {
        if constexpr (std::same_as<T, SceneObject>)
            return Object();
        else if (T* found = Object().FindInChildren<T>())
            return found;
        else
            return Object().Get<T>();
    }

    // Containers, all spread.
    Node Group(std::string name = "Group") const;
    Node Panel(const Sprite& frame = frames::Card, Color tint = {}) const;
    LayoutNode Row(float spacing = 20) const;
    // Children keep their widths.
    LayoutNode Column(float spacing = 16) const;
    // A column whose children are all as wide as it is.
    LayoutNode Stack(float spacing = 16) const;
    LayoutNode Grid(Vec2 cell, float spacing = 16) const;
    // A scroll view, of which these return the content. Its Scroller() fills a Ref<ScrollView>.
    LayoutNode ScrollList(float spacing = 14) const;
    LayoutNode ScrollGrid(Vec2 cell, float spacing = 16) const;
    LayoutNode ScrollRow(float spacing = 16) const;

    // Fills this rectangle or, in a row or column, takes the room its text needs.
    LabelNode Label(std::string words = {}, Lettering lettering = text::Body) const;
    // Centred, keeping the sprite's proportions.
    ImageNode Icon(Sprite sprite = {}, float size = 96) const;
    // Spread. With no sprite it is a plain colour.
    ImageNode Image(Sprite sprite = {}, Color tint = {}) const;
    // An icon with a number beside it.
    AmountNode Amount(Sprite icon, std::string words = {}, float height = 64) const;
    // An amount on dark glass, 300 x 72.
    AmountNode Counter(Sprite icon, std::string words = {}) const;
    // 420 x 48.
    BarNode Bar(Tone tone = Green) const;
    // An item in a rarity frame, 160 x 160.
    SlotNode Slot(Sprite frame = frames::Slot, Sprite icon = {}) const;
    // A title on a ribbon, 640 x 136.
    AmountNode Ribbon(std::string title) const;
    // A short word on a coloured pill, 150 x 52.
    AmountNode Tag(std::string words, Tone tone = Red) const;
    // Slowly turning light behind a prize.
    ImageNode Rays(float size, Color tint = Gold) const;

    // Controls. `name` is the handler's, which is how scripts find them.
    // 340 x 130, with words, an icon, or both: a price is ("Buy", Green, "1.2K", "icons/coin").
    ButtonNode Button(std::string name, Tone tone, std::string words, Sprite icon = {}) const;
    ButtonNode AdButton(std::string name, std::string words) const;
    // 130 x 130, with the caption across its foot.
    ButtonNode RoundButton(std::string name, Sprite icon, std::string caption = {}, Tone tone = Blue) const;
    // 120 x 120, over the top right corner.
    ButtonNode CloseButton(std::string name) const;
    // 260 x 120. Its selected face covers the other, so the owner need only switch that one.
    ButtonNode Tab(std::string name, std::string words, Sprite icon = {}) const;
    // A tab that switches its own faces.
    ToggleNode ToggleTab(std::string name, std::string words, Sprite icon = {}) const;
    // On and off, 220 x 120.
    ToggleNode Switch(std::string name) const;
    // 520 x 120. It fills a Ref<Slider>.
    BarNode Slider(std::string name, Tone tone = Green) const;
    // Makes this rectangle itself a button: a card, a slot, a whole screen.
    ButtonNode Clickable(std::string name) const;

    // Marks over this rectangle. The red dot starts hidden.
    ImageNode RedDot() const;
    ImageNode Highlight(Color tint = Gold) const;
    ImageNode Badge(Sprite sprite, Vec2 corner = anchors::TopRight, float size = 64) const;
    // Darkens it, under a lock or a tick.
    Node Veil(Sprite mark = "icons/lock") const;

protected:
    void Resize(std::optional<float> width, std::optional<float> height) const;
    void Rename(std::string name) const;
    // Ends a label's following of its text, before something else sets its width.
    void StopFitting() const;

private:
    RectTransform* rect;
};

} // namespace Reelmoor::theme
