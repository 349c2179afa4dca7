/*
 * Resolves a slash-separated name by listing the objects of the current scene, dropping those that
 * do not match and sorting the rest by Id. FindActive picks one from the active objects. FindNamed
 * widens the search to inactive ones only when that gives nothing, and Named turns a null result
 * into a ScriptError. No result is kept, so each call searches the scene as it then is.
 */
#include "playtest/Names.h"

#include "data/SceneContract.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Script.h"

#include <fmt/format.h>

#include <algorithm>

namespace Reelmoor::playtest {
namespace {

bool MatchesStep(const SceneObject& object, std::string_view step)
{
    return object.AnswersTo(step) ||
           std::ranges::any_of(object.Components(), [&](const auto& part) { return part->ClassName() == step; });
}

// From the last step upward.
bool Matches(const SceneObject& object, std::string_view name)
{
    const std::size_t slash = name.rfind('/');
    if (slash == name.npos)
        return MatchesStep(object, name);
    if (!MatchesStep(object, name.substr(slash + 1)))
        return false;
    // A cell that is its own button also answers as "Cell/Handler".
    const SceneObject* first = object.Find<IPointerListener>() ? &object : object.Parent();
    // Trying each ancestor in turn lets a name skip levels, and the recursion lets an unsuitable
    // ancestor be passed over for a higher one. For "Shop/Row/Buy", the climb from Buy goes on
    // past a Row that has no Shop above it.
    for (const SceneObject* above = first; above; above = above->Parent())
        if (Matches(*above, name.substr(0, slash)))
            return true;
    return false;
}

std::vector<SceneObject*> Matching(std::string_view name, SceneObject::Search search)
{
    std::vector<SceneObject*> matches = Scene::Current().Objects(search);
    std::erase_if(matches, [&](const SceneObject* object) { return !Matches(*object, name); });
    std::ranges::sort(matches, {}, &SceneObject::Id);
    return matches;
}

SceneObject* Likeliest(const std::vector<SceneObject*>& matches)
{
    if (matches.size() < 2)
        return matches.empty() ? nullptr : matches.front();
    const SceneObject* player = FindPlayer();
    const auto rank = [&](const SceneObject* object) {
        const float away =
            player && !object->Find<RectTransform>() ? distance(object->Position(), player->Position()) : 0;
        // False sorts before true, so a visible object beats a hidden one at any distance. Without
        // a player all distances are 0, and min then returns the first of the equals, the one with
        // the lowest Id.
        return std::tuple(!canvas::IsVisible(*object), away);
    };
    return std::ranges::min(matches, {}, rank);
}

} // namespace

std::vector<SceneObject*> AllNamed(std::string_view name)
{
    return Matching(name, SceneObject::Search::IncludeInactive);
}

SceneObject* FindActive(std::string_view name)
{
    return Likeliest(Matching(name, SceneObject::Search::ActiveOnly));
}

SceneObject* FindNamed(std::string_view name)
{
    SceneObject* active = FindActive(name);
    return active ? active : Likeliest(AllNamed(name));
}

SceneObject& Named(std::string_view name)
{
    SceneObject* object = FindNamed(name);
    if (!object)
        throw ScriptError(fmt::format("nothing is named {}", name));
    return *object;
}

SceneObject* FindPlayer()
{
    return Scene::Current().FindWithTag(tags::Player);
}

} // namespace Reelmoor::playtest
