/*
 * Gives the object a 400 by 40 world canvas and returns an empty caption label for the caller to
 * fill.
 */
#include "art/characters/NameTag.h"

#include "art/theme/Nodes.h"
#include "engine/ui/WorldCanvas.h"

namespace Reelmoor {

Label& AddNameTag(SceneObject& tag)
{
    auto& canvas = tag.Add<WorldCanvas>();
    canvas.isTag = true;
    canvas.Rectangle().SetSize({400, 40});
    return theme::Node(tag).Label("", theme::text::Caption)->SetLiteral();
}

} // namespace Reelmoor
