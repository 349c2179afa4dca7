/*
 * Keeps the roles that let typed handles find a node's children without relying on their names.
 */
#include "art/theme/Nodes.h"

namespace Reelmoor::theme {

LabelNode LabelNode::Wrap() const
{
    const RectTransform* parent = Rectangle().Parent();
    const auto* column = parent ? parent->Object().Find<ColumnLayout>() : nullptr;
    // Only a column that sets the label's width may let its height follow the text.
    const bool stacked = column && column->stretchAcross && !Rectangle().IgnoresLayout() && Rectangle().Flexible() == 0;
    (*this)->SetWrap().SetFit(stacked ? Reelmoor::Label::Fit::Height : Reelmoor::Label::Fit::None);
    return *this;
}

void Parts::Assign(const NodeBase& whole, std::string_view role, const NodeBase& part)
{
    // The role is kept as a view, so pass a literal. If one is assigned twice, Of returns the
    // first.
    whole.Object().GetOrAdd<Parts>().roles.emplace_back(role, part.Rectangle());
}

NodeBase Parts::Of(const NodeBase& whole, std::string_view role)
{
    if (const Parts* parts = whole.Object().Find<Parts>())
        for (const auto& [candidate, part] : parts->roles)
            if (candidate == role)
                return *part;
    throw std::logic_error(whole.Object().Path() + " has no " + std::string(role));
}

} // namespace Reelmoor::theme
