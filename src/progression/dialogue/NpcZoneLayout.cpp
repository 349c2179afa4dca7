#include "art/theme/Theme.h"
#include "engine/ui/WorldCanvas.h"
#include "progression/dialogue/ChainQuestTrigger.h"
#include "progression/dialogue/SideQuestNpcTrigger.h"

namespace Reelmoor {
namespace {

using namespace theme;

Node AddBoard(const NpcZone& npc, std::string name, float sight)
{
    auto& canvas = npc.overhead->AddChild(std::move(name)).Add<WorldCanvas>();
    canvas.drawDistance = sight;
    return canvas;
}

// Marks are seen from much farther than names.
Node AddMark(const NpcZone& npc, std::string name, Sprite icon)
{
    const Node board = AddBoard(npc, std::move(name), 75).Hidden();
    board.Icon(std::move(icon), 120).At(anchors::Center, {0, 96}).Bob({0, 9});
    return board;
}

void AddNameAndBubble(NpcZone& npc, Color nameColor)
{
    npc.BotName = AddBoard(npc, "NameTag", 36).Size({440, 50}).Label({}, text::Value).Named("BotName").Tint(nameColor);

    const Node board = AddBoard(npc, "Remark", 30).Hidden();
    board.Object().Get<WorldCanvas>().depthTest = false;
    const Node bubble = board.Panel(frames::Bubble).At(anchors::Center, {0, 104}, {620, 150});
    npc.remarkText = bubble.Label({}, text::Body).FontSize(32).Fill({24, 12, 24, 18}).Wrap();
    npc.remarkBubble = board;
}

} // namespace

void BuildOverheadLayout(ChainQuestTrigger& npc)
{
    npc.talkMark = AddMark(npc, "TalkMark", "icons/speech");
    AddNameAndBubble(npc, Gold);
}

void BuildOverheadLayout(SideQuestNpcTrigger& npc)
{
    npc.ExclamationMark = AddMark(npc, "ExclamationMark", "icons/exclamation");
    npc.QuestionMark = AddMark(npc, "QuestionMark", "icons/question");
    AddNameAndBubble(npc, Good);
}

} // namespace Reelmoor
