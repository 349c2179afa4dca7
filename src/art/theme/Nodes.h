#pragma once

#include "art/theme/DismissMark.h"
#include "art/theme/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace Reelmoor::theme {

// The kinds of node that have more to say than a plain one. `->` reaches the widget itself.

class ImageNode : public Fluent<ImageNode> {
public:
    using Fluent::Fluent;
    Reelmoor::Image* operator->() const { return &Object().Get<Reelmoor::Image>(); }

    ImageNode Tint(Color color) const { return (*this)->SetTint(color), *this; }
};

class LabelNode : public Fluent<LabelNode> {
public:
    using Fluent::Fluent;
    Reelmoor::Label* operator->() const { return &Object().Get<Reelmoor::Label>(); }

    LabelNode Tint(Color color) const { return (*this)->SetTint(color), *this; }
    LabelNode FontSize(float size) const { return (*this)->SetFontSize(size), *this; }
    LabelNode Align(Vec2 anchor) const { return (*this)->SetAlignment(anchor), *this; }
    LabelNode Centered() const { return Align(anchors::Center); }
    // In a stack its height then follows the text.
    LabelNode Wrap() const;
};

class LayoutNode : public Fluent<LayoutNode> {
public:
    using Fluent::Fluent;
    LayoutGroup* operator->() const { return &Object().Get<LayoutGroup>(); }

    LayoutNode Align(Vec2 anchor) const { return (*this)->alignment = anchor, *this; }
    LayoutNode Padding(Insets padding) const { return (*this)->padding = padding, *this; }
    // Its length follows its children.
    LayoutNode FitContent() const { return (*this)->fitContent = true, Flexible(0); }
    // Of a grid.
    LayoutNode Columns(int count) const { return Object().Get<GridLayout>().fixedColumns = count, *this; }
    // The scroll view that this is the content of.
    Node Scroller() const { return Object().FindInParents<ScrollView>()->Rectangle(); }
};

// A node with a label and a picture of its own.
template <class Self>
class Captioned : public Fluent<Self> {
public:
    using Fluent<Self>::Fluent;

    LabelNode Text() const { return Part("Text"); }
    ImageNode Picture() const { return Part("Picture"); }

protected:
    NodeBase Part(std::string_view role) const;
};

// Tells which of a node's children play which role, whatever a layout renames them to.
class Parts final : public Component {
public:
    static void Assign(const NodeBase& whole, std::string_view role, const NodeBase& part);
    // Throws when the node was made without one.
    static NodeBase Of(const NodeBase& whole, std::string_view role);

private:
    std::vector<std::pair<std::string_view, Ref<RectTransform>>> roles;
};

template <class Self>
NodeBase Captioned<Self>::Part(std::string_view role) const
{
    return Parts::Of(*this, role);
}

class AmountNode : public Captioned<AmountNode> {
public:
    using Captioned::Captioned;

    // Of an Amount, which is centred otherwise.
    AmountNode Align(Vec2 anchor) const { return LayoutNode(*this).Align(anchor), *this; }
};

class SlotNode : public Captioned<SlotNode> {
public:
    using Captioned::Captioned;

    ImageNode Frame() const { return *this; }
};

class BarNode : public Captioned<BarNode> {
public:
    using Captioned::Captioned;

    // The image to give a fill amount.
    ImageNode Filling() const { return Picture(); }
};

template <class Self, class Control>
class ControlNode : public Captioned<Self> {
public:
    using Captioned<Self>::Captioned;
    Control* operator->() const { return &this->Object().template Get<Control>(); }

    // OnClick(panel, &Panel::Close), or an owner and a lambda.
    template <class OwnerType, class Function>
    Self OnClick(OwnerType&& owner, Function function) const
    {
        (*this)->onClick.Add(owner, std::move(function));
        return this->Me();
    }

    // The background, to give another ButtonSprite or DiscSprite.
    ImageNode Face() const { return this->Part("Face"); }
    // Of a tab or a switch.
    ImageNode Selected() const { return this->Part("Selected"); }
    ImageNode Unselected() const { return Face(); }
};

class ButtonNode : public ControlNode<ButtonNode, Reelmoor::Button> {
public:
    using ControlNode::ControlNode;

    // Marks it as its popup's plain way out, as every CloseButton is.
    ButtonNode Dismisses() const { return Object().GetOrAdd<DismissMark>(), *this; }
};

class ToggleNode : public ControlNode<ToggleNode, Toggle> {
public:
    using ControlNode::ControlNode;

    template <class OwnerType, class Function>
    ToggleNode OnChange(OwnerType&& owner, Function function) const
    {
        (*this)->onValueChanged.Add(owner, std::move(function));
        return *this;
    }
};

} // namespace Reelmoor::theme
