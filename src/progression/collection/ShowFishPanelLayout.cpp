/*
 * Builds the picker's window and wires it to ShowFishPanel, which uses these references unchecked
 * when it opens, so the layout has to be built first. The cells are not made here: BuildCell
 * becomes a template, and the panel instantiates it for each caught species.
 */
#include "progression/collection/ShowFishPanel.h"

#include "art/theme/Theme.h"
#include "progression/collection/FishCardLayout.h"
#include "progression/collection/FishItemShow.h"

namespace Reelmoor {
namespace {

using namespace theme;

// Only the look and the wiring; the species comes later through FishItemShow::Initialize.
void BuildCell(SceneObject& object)
{
    const Node card = Node(object).Size(FishCardLayout::Size);
    const FishCardLayout look(card);
    auto& cell = card.Add<FishItemShow>();
    cell.rarityImage = look.frame;
    cell.fishImage = look.picture.Named("fishImage");
    cell.fishName = look.name;
    cell.Raritytext = look.rarity;
    cell.SelectedFish = look.mark.Named("SelectedFish");
    look.mark.Badge("icons/check");
    card.Clickable("OnItemClicked").OnClick(cell, &FishItemShow::OnItemClicked);
}

} // namespace

void BuildShowFishLayout(ShowFishPanel& picker)
{
    const WindowNode window = Popup(picker, "Show Off a Fish", {1480, 920});
    window.CloseButton("Close").OnClick(picker, &ShowFishPanel::Close);
    picker.panel = window.Named("panel");

    const Node well = window.Body().Panel(frames::Inset);
    const LayoutNode grid = well.ScrollGrid(FishCardLayout::Size, 20).Named("fishContainer").Padding({14, 26, 14, 8});
    picker.fishContainer = grid;
    picker.scrollRect = grid.Scroller();
    picker.fishItemTemplate = Template("FishItemShow", BuildCell);

    // Beside the grid and not in it, so the panel can toggle it apart from the cells.
    const LayoutNode hint = well.Column(20).Named("emptyHint");
    hint.Icon("icons/fish_unknown", 260);
    hint.Label("Catch a fish, then hold it up for all to see!", text::Strong);
    picker.emptyHint = hint;
}

} // namespace Reelmoor
