#include "progression/collection/FishCardLayout.h"

namespace Reelmoor {

using namespace theme;

FishCardLayout::FishCardLayout(const Node& card)
    : frame(card.Image(frames::Slot).Named("rarityImage").Top(210)), picture(frame.Icon().Fill({12, 8, 12, 34})),
      rarity(frame.Label("", text::Caption).Named("Raritytext").FontSize(30).Bottom(40, 12, 10)),
      name(card.Label("", text::Body).Named("fishName").FontSize(31).Bottom(82, 0, -4).Align(anchors::Top)),
      mark(frame.Highlight().Hidden())
{
    name->SetWrap();
}

} // namespace Reelmoor
