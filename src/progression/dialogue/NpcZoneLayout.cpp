/*
 * Builds what floats over a quest giver's head: a name tag and one or two icon marks, each on a
 * world canvas of its own under the giver's overhead object. The two public overloads differ in
 * the marks they add and in the colour of the name. Both keep the results in the giver's fields,
 * so that marks and name can be changed after the layout is done.
 */
#include "art/theme/Theme.h"
#include "engine/ui/WorldCanvas.h"
#include "gameplay/camera/CameraFoward.h"
#include "progression/dialogue/ChainQuestTrigger.h"
#include "progression/dialogue/SideQuestNpcTrigger.h"

namespace Reelmoor {
namespace {

using namespace theme;

WorldCanvas& AddBoard(const NpcZone& npc, std::string name, float sight)
{
    SceneObject& board = npc.overhead->AddChild(std::move(name));
    board.Add<CameraFoward>();
    auto& canvas = board.Add<WorldCanvas>();
    canvas.drawDistance = sight;
    return canvas;
}

// Marks are seen from much farther than names.
Node AddMark(const NpcZone& npc, std::string name, Sprite icon)
{
    // Hidden from the start, so a giver shows no mark until one is switched on.
    const Node board = Node(AddBoard(npc, std::move(name), 75)).Hidden();
    board.Icon(std::move(icon), 120).At(anchors::Center, {0, 96}).Bob({0, 9});
    return board;
}

void AddName(NpcZone& npc, Color nameColor)
{
    WorldCanvas& tag = AddBoard(npc, "NameTag", 36);
    tag.isTag = true;
    npc.BotName =
        Node(tag).Label({}, text::Value).Named("BotName").At(anchors::Center, {0, 6}, {440, 50}).Tint(nameColor);
}

} // namespace

void BuildOverheadLayout(ChainQuestTrigger& npc)
{
    npc.talkMark = AddMark(npc, "TalkMark", "icons/speech");
    AddName(npc, Gold);
}

void BuildOverheadLayout(SideQuestNpcTrigger& npc)
{
    npc.ExclamationMark = AddMark(npc, "ExclamationMark", "icons/exclamation");
    npc.QuestionMark = AddMark(npc, "QuestionMark", "icons/question");
    AddName(npc, Good);
}

} // namespace Reelmoor
