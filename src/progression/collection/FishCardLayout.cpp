/*
 * Builds a species card's nodes under the node it is given.
 */
#include "progression/collection/FishCardLayout.h"

namespace Reelmoor {

using namespace theme;

// Members are initialised in the order they are declared, so `frame` has to stay ahead of
// `picture`, `rarity` and `mark`, which are built inside it.
FishCardLayout::FishCardLayout(const Node& card)
    : frame(card.Image(frames::Slot).Named("rarityImage").Top(210)), picture(frame.Icon().Fill({12, 6, 12, 44})),
      rarity(frame.Panel(frames::Pill, Ink.WithAlpha(0.9f))
                 .Bottom(40, 12, 22)
                 .Label("", text::Caption)
                 .Named("Raritytext")
                 .FontSize(30)
                 .Fill({4, -2})),
      name(card.Label("", text::Body).Named("fishName").FontSize(31).Bottom(82, 0, -4).Align(anchors::Top)),
      mark(frame.Highlight().Hidden())
{
    name->SetWrap();
}

} // namespace Reelmoor
