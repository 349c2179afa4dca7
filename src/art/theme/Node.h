#pragma once

#include "art/theme/Motion.h"
#include "art/theme/NodeBase.h"

namespace Reelmoor::theme {

// What every kind of node can be told. Each call returns the node, so that they chain.
template <class Self>
class Fluent : public NodeBase {
public:
    using NodeBase::NodeBase;
    Fluent(const NodeBase& node) : NodeBase(node) {}

    // After the field that holds it. A control keeps its handler's name and answers to this one too.
    Self Named(std::string name) const { return Rename(std::move(name)), Me(); }
    Self Hidden() const { return Object().SetActive(false), Me(); }
    Self BlockTouches() const { return Rectangle().SetBlocksTouches(), Me(); }

    // Anchor and pivot at the same point of the parent, y up. Inside a layout this takes it out of the flow.
    Self At(Vec2 anchor, Vec2 offset = {}) const
    {
        Rectangle().SetIgnoreLayout().Place(anchor, offset, Rectangle().Size());
        return Me();
    }
    Self At(Vec2 anchor, Vec2 offset, Vec2 size) const { return At(anchor, offset).Size(size); }
    Self Fill(Insets margins = {}) const { return Stretch({0, 0}, {1, 1}, margins); }
    // Over the part of the parent between two anchors: Stretch({0, 0}, {0.5f, 1}) is the left half.
    Self Stretch(Vec2 from, Vec2 to, Insets margins = {}) const
    {
        StopFitting();
        Rectangle().SetIgnoreLayout().Stretch(from, to, margins);
        return Me();
    }
    // A strip along one edge of the parent, `inset` in from it and `ends` short of the corners.
    Self Top(float height, float inset = 0, float ends = 0) const
    {
        return Stretch({0, 1}, {1, 1}, {ends, inset, ends, -inset - height});
    }
    Self Bottom(float height, float inset = 0, float ends = 0) const
    {
        return Stretch({0, 0}, {1, 0}, {ends, -inset - height, ends, inset});
    }
    Self Left(float width, float inset = 0, float ends = 0) const
    {
        return Stretch({0, 0}, {0, 1}, {inset, ends, -inset - width, ends});
    }
    Self Right(float width, float inset = 0, float ends = 0) const
    {
        return Stretch({1, 0}, {1, 1}, {-inset - width, ends, inset, ends});
    }

    Self Size(Vec2 size) const { return Resize(size.x, size.y), Me(); }
    Self Size(float side) const { return Size(Vec2(side)); }
    Self Width(float width) const { return Resize(width, {}), Me(); }
    Self Height(float height) const { return Resize({}, height), Me(); }
    // In a row or column: takes a share of the spare room.
    Self Flexible(float weight = 1) const { return StopFitting(), Rectangle().SetFlexible(weight), Me(); }

    Self Pulse(float amount = 0.06f) const { return Animation().pulse = amount, Me(); }
    Self Bob(Vec2 sway = {0, 10}) const { return Animation().sway = sway, Me(); }
    Self Spin(float degreesPerSecond = -20) const { return Animation().spinDegreesPerSecond = degreesPerSecond, Me(); }
    Motion& Animation() const { return Object().template GetOrAdd<Motion>(); }

protected:
    Self Me() const { return static_cast<const Self&>(*this); }
};

// A plain rectangle. Wrap a panel, a widget or an object in one to lay out inside it: theme::Node root(panel).
class Node : public Fluent<Node> {
public:
    using Fluent::Fluent;
};

} // namespace Reelmoor::theme
