/*
 * Builds the tab of daily missions, with one card for each row of the quest table, and hands the
 * created widgets to the panel and its items. AddRow makes the card, lets AddRewards and
 * AddButtons fill in the item's references, and sets the mission last. The buttons find their item
 * through its index in listItems, so the rows must be appended in table order to a list that
 * starts empty.
 */
#include "progression/missions/DailyQuestPanel.h"

#include "art/theme/Theme.h"
#include "data/GameData.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/missions/DailyQuestItem.h"

namespace Reelmoor {
namespace {

using namespace theme;

Sprite IconOf(QuestType type)
{
    switch (type) {
    case QuestType::CatchAnyFish: return "icons/fish";
    case QuestType::SellAnyFish: return "icons/shop";
    case QuestType::PlayAnyTime: return "icons/clock";
    case QuestType::OpenAnyTreasure: return "icons/chest";
    }
    // Reached when the value matches none of the cases; the card then gets an empty sprite.
    return {};
}

void AddRewards(DailyQuestItem& item, const LayoutNode& row)
{
    // Both slots are built for every mission. SetMission later hides the one whose reward flag is
    // not 1.
    const SlotNode gold = row.Slot("icons/frames/slot_green", "icons/coins").Named("gold").Size(122);
    item.gold = gold;
    item.txtGoldValue = gold.Text().Named("txtGoldValue").Centered();
    item.receivedGold = gold.Badge("icons/check", anchors::TopRight, 56).Named("receivedGold");

    const SlotNode gems = row.Slot("icons/frames/slot_blue", "icons/gems").Named("diamond").Size(122);
    item.diamond = gems;
    item.txtDiamondValue = gems.Text().Named("txtDiamondValue").Centered();
    item.receivedDiamond = gems.Badge("icons/check", anchors::TopRight, 56).Named("receivedDiamond");
}

void AddButtons(DailyQuestPanel& tab, DailyQuestItem& item, int index, const Node& place)
{
    // The item is looked up at the click, through the index that also names its saved keys. The
    // tab is held by reference and must outlive the button.
    const auto claim = [&tab, index] { tab.OnClaim(*tab.listItems[index], index); };
    const auto watch = [&tab, index] { tab.OnAds(*tab.listItems[index], index); };
    // The three buttons and the label below share one place, and Redraw turns on the one that fits
    // the state.
    item.btnClaim = place.Button("OnClaim", Green, "Claim").Named("btnClaim").Fill().Pulse(0.03f).OnClick(tab, claim);
    item.btnAds = place.AdButton("OnAds", "Claim").Named("btnAds").Fill().OnClick(tab, watch);
    const ButtonNode waiting = place.Button("btnInprogress", Grey, "In progress").Fill();
    waiting.Text().FontSize(38);
    // This button just shows that the mission is still counting, so it takes no clicks.
    waiting->SetInteractable(false);
    item.btnInprogress = waiting;
    item.txtDone = place.Label("Received", text::Heading).Named("txtDone").Tint(Good);
}

DailyQuestItem& AddRow(DailyQuestPanel& tab, const NodeBase& list, const RawDailyQuest& mission, int index)
{
    const Node card = list.Panel().Named(fmt::format("Mission{}", index)).Height(156);
    auto& item = card.Add<DailyQuestItem>();
    card.Icon(IconOf(mission.QuestType), 112).At(anchors::Left, {24, 2});
    item.txtMission = card.Label({}, text::Strong)
                          .Named("txtMission")
                          .FontSize(42)
                          .Align(anchors::Left)
                          .At(anchors::TopLeft, {160, -14}, {520, 58});
    const BarNode bar = card.Bar().At(anchors::BottomLeft, {156, 28}, {520, 50});
    item.imgProgress = bar.Filling().Named("imgProgress");
    item.txtTarget = bar.Text().Named("txtTarget");
    AddRewards(item, card.Row(16).At(anchors::Right, {-360, 2}, {270, 122}).Align(anchors::Right));
    AddButtons(tab, item, index, card.Group("Action").At(anchors::Right, {-22, 0}, {310, 124}));
    // Has to come after the labels and reward slots are made, because SetMission writes into them.
    item.SetMission(mission);
    return item;
}

} // namespace

void BuildDailyQuestLayout(DailyQuestPanel& tab)
{
    const Node root(tab);
    tab.canvasGroup = root.Add<CanvasGroup>();
    // Above the list, beside the host's tabs.
    tab.txtReset = root.Counter("icons/clock").At(anchors::TopRight, {-10, 108}, {470, 72}).Text().Named("txtReset");

    const LayoutNode list = root.Panel(frames::Inset).ScrollList();
    // Bound by reference, because the item keeps the address of the row: a copy here would be gone
    // after the loop step.
    for (int index = 0; const RawDailyQuest& mission : Tables().dailyQuestData.rawDailyQuests)
        tab.listItems.push_back(AddRow(tab, list, mission, index++));
}

} // namespace Reelmoor
