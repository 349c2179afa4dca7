/*
 * Builds the widgets of the side-quest list and of the small quest toast, and hands them to the
 * panels that fill them later. Each row is a card carrying its own SideQuestItem, whose fields are
 * bound here to the labels, bar and buttons made for it. The rows have to exist before
 * SideQuestPanel::SetInfo runs, since that only switches existing rows on and off. Texts that
 * depend on a quest start out empty.
 */
#include "progression/quests/SideQuestPanel.h"

#include "art/theme/Theme.h"
#include "data/GameData.h"
#include "progression/quests/SideQuestInfoPanel.h"
#include "progression/quests/SideQuestItem.h"

namespace Reelmoor {
namespace {

using namespace theme;

// The item is a component of the card it describes, so the returned reference is good for as long
// as that card keeps it.
SideQuestItem& AddRow(const LayoutNode& list)
{
    const Node card = list.Panel(frames::Card).Height(190);
    auto& item = card.Add<SideQuestItem>();
    // Only the rim takes the tracked quest's colour, which would drown the words.
    item.bgImage = card.Panel(frames::Outline).Named("bgImage").Fill({2, 2, 2, 8});
    item.bgImage->borderScale = 1.2f;
    const LayoutNode row = card.Row(24).Padding({22, 12, 22, 18});
    item.portrait = row.Slot("icons/frames/slot_blue").Size(150).Picture();

    const LayoutNode words = row.Stack(4);
    item.sideQuestTitle = words.Label({}, text::Strong).Named("sideQuestTitle").FontSize(44).Align(anchors::Left);
    item.giverText = words.Label({}, text::Small).Tint(Brown).Align(anchors::Left);
    const BarNode bar = words.Bar().Height(46);
    bar.Filling()->SetSprite(frames::Pill);
    // The bar's filling and its text are bound separately, so that the item can set the progress
    // as a length and as words.
    item.progressFill = bar.Filling().Named("progressFill");
    item.sideQuestProgress = bar.Text().Named("sideQuestProgress");

    const LayoutNode rewards = row.Stack(6).Width(210);
    item.dollaRewardText = rewards.Amount("icons/coin").Align(anchors::Left).Text().Named("dollaRewardText");
    item.diamondRewardText = rewards.Amount("icons/gem").Align(anchors::Left).Text().Named("diamondRewardText");

    const Node buttons = row.Group().Size({260, 124});
    // Both buttons fill the same group and so lie on top of each other; the item keeps a reference
    // to each to tell them apart.
    item.trackButton = buttons.Button("TrackSideQuest", Green, "Track", "icons/pin")
                           .Named("trackButton")
                           .Fill()
                           .OnClick(item, &SideQuestItem::TrackSideQuest);
    item.untrackButton = buttons.Button("UntrackSideQuest", Blue, "Untrack")
                             .Named("untrackButton")
                             .Fill()
                             .OnClick(item, &SideQuestItem::UntrackSideQuest);
    return item;
}

} // namespace

void BuildSideQuestLayout(SideQuestPanel& panel)
{
    const WindowNode window = Popup(panel, "Side Quests", {1500, 880});
    window.CloseButton("Close").OnClick(panel, &SideQuestPanel::Close);
    const Node well = window.Body().Panel(frames::Inset);
    const LayoutNode list = well.ScrollList();
    // Counts the rows already there, so a second call adds none: with 7 quests in the table and no
    // rows yet, it adds 7.
    while (panel.items.size() < Tables().rawSideChainQuestData.rawSideChainQuests.size())
        panel.items.push_back(AddRow(list));

    // The hint belongs to the well and not to the list, so it doesn't scroll or take up a row.
    const LayoutNode hint = well.Column(20);
    hint.Icon("icons/exclamation", 170).Bob();
    hint.Label("No side quests right now", text::Strong);
    hint.Label("Look for islanders with this mark as the story goes on.");
    panel.emptyHint = hint;
}

void BuildSideQuestInfoLayout(SideQuestInfoPanel& panel)
{
    const LayoutNode stack = Toast(panel, {640, 200}).Stack(4).Padding({24, 12});
    panel.txtTitle = stack.Label({}, text::Value).Named("txtTitle");
    panel.txtProgress = stack.Label({}, text::Caption).Named("txtProgress");
    // One amount node supplies both the icon and the number, which keeps them side by side.
    const AmountNode reward = stack.Amount("icons/coin");
    panel.iconReward = reward.Picture().Named("iconReward");
    panel.txtReward = reward.Text().Named("txtReward");
}

} // namespace Reelmoor
