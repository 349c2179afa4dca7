/*
 * Keeps the scene's tree, its activity flags and its version counts in step, and passes creation,
 * destruction and notification to Scene::Current(). An edit of the structure is noted along the
 * chain of parents. One that can change activity then goes through RefreshActivity, which settles
 * the flags from the top down and only afterwards tells the components. The pointers between
 * parents and children own nothing; the scene's map does.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Failure.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <limits>

namespace Reelmoor {

SceneObject::SceneObject(Key, std::string name, int id) : name(std::move(name)), id(id) {}

SceneObject& SceneObject::Create(std::string name)
{
    return Scene::Current().Create(std::move(name), nullptr);
}

SceneObject& SceneObject::AddChild(std::string childName)
{
    return Scene::Current().Create(std::move(childName), this);
}

SceneObject& SceneObject::AddChild(std::string childName, const Template::Builder& build)
{
    return Scene::Current().Build(std::move(childName), this, build);
}

void SceneObject::Destroy()
{
    // A second call finds the flag already set, so the object is listed once.
    if (!std::exchange(doomed, true))
        Scene::Current().doomed.push_back(this);
}

void SceneObject::DestroyNow()
{
    Scene::Current().Dismantle(*this);
}

void SceneObject::SurviveSceneLoads()
{
    SetParent(nullptr, Keep::WorldPlacement);
    persistent = true;
}

bool SceneObject::AnswersTo(std::string_view nameOrAlias) const
{
    return name == nameOrAlias || std::ranges::find(aliases, nameOrAlias) != aliases.end();
}

void SceneObject::SetLayerDeep(int value)
{
    for (SceneObject* object : Subtree())
        object->layer = value;
}

void SceneObject::SetActive(bool value)
{
    if (std::exchange(activeSelf, value) == value)
        return;
    NoteStructureChange();
    RefreshActivity();
}

SceneObject& SceneObject::Root()
{
    return parent ? parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* value, Keep keep)
{
    if (value == parent || !Identity().IsAlive())
        return;
    // A loop of parents would leave Root, Path and NoteStructureChange without an end. The check
    // comes before the first change, so a throw leaves the tree as it was.
    if (value && value->IsWithin(*this))
        throw std::logic_error(Path() + " cannot be put under itself");
    // Noted here for the old ancestors and again below for the new ones, since each call walks the
    // parents of its moment.
    NoteStructureChange();
    // Siblings() goes by `parent`, so the object must leave the old list before the assignment and
    // join the new one after it.
    std::erase(Siblings(), this);
    parent = value;
    Siblings().push_back(this);
    SetParentTransform(value, keep == Keep::WorldPlacement);
    // Components hear of the new parent before activity is refreshed, so they still see the old
    // activity here.
    for (const auto& component : components)
        component->OnParentChanged(keep == Keep::WorldPlacement);
    NoteStructureChange();
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view childName) const
{
    const auto match = std::ranges::find(children, childName, &SceneObject::name);
    return match == children.end() ? nullptr : *match;
}

int SceneObject::SiblingIndex() const
{
    return int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    // The size is read after the erase: of three siblings two remain, so an index of 5 becomes 2,
    // the end. An object missing from the list is not inserted.
    if (std::erase(siblings, this) != 0)
        siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    NoteStructureChange();
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

std::string SceneObject::Path() const
{
    return parent ? parent->Path() + '/' + name : name;
}

std::vector<SceneObject*> SceneObject::Subtree(Search search)
{
    std::vector<SceneObject*> found, open{this};
    while (!open.empty()) {
        SceneObject* object = found.emplace_back(open.back());
        open.pop_back();
        // Children go on the stack last to first, so they come off in sibling order: A with
        // children B and C, and D under B, gives A, B, D, C. Leaving out a child leaves out all
        // below it, but the starting object is listed even when switched off.
        for (auto child = object->children.rbegin(); child != object->children.rend(); ++child)
            if ((*child)->activeSelf || search == Search::IncludeInactive)
                open.push_back(*child);
    }
    return found;
}

void SceneObject::SendMessage(std::string_view message)
{
    if (activeInHierarchy)
        for (Component* component : FindAll<Component>())
            component->OnMessage(message);
}

void SceneObject::BroadcastMessage(std::string_view message)
{
    for (SceneObject* object : Subtree(Search::ActiveOnly))
        object->SendMessage(message);
}

Component& SceneObject::Attach(std::unique_ptr<Component> added)
{
    // This refers to the component and not to its slot, so it stays good if OnAttached adds
    // further components and the vector grows.
    Component& component = *components.emplace_back(std::move(added));
    component.sceneObject = this;
    component.birthOrder = ++Scene::Current().lastBirth;
    component.OnAttached();
    NoteStructureChange();
    // On a sleeping object nothing is told now; SpreadActivity gathers the component when the
    // object's activity changes.
    if (activeInHierarchy)
        Scene::Notify({&component});
    return component;
}

void SceneObject::Remove(Component& component)
{
    component.SetEnabled(false);
    component.Finish();
    // Looked up only after the calls above, so that no iterator is held across a change they might
    // make to the list.
    const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    if (slot == components.end())
        return;
    component.ExpireRefs();
    // The scene takes ownership, so a component that removes itself still exists when this
    // returns.
    Scene::Current().removedComponents.push_back(std::move(*slot));
    components.erase(slot);
    NoteStructureChange();
}

void SceneObject::ThrowMissing(const std::type_info& type) const
{
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

std::vector<SceneObject*>& SceneObject::Siblings() const
{
    return parent ? parent->children : Scene::Current().roots;
}

void SceneObject::NoteStructureChange()
{
    ++structureChanges;
    for (SceneObject* object = this; object; object = object->parent)
        ++object->structureVersion;
}

void SceneObject::Expire()
{
    for (const auto& component : components)
        component->ExpireRefs();
    ExpireRefs();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected)
{
    // Reads the parent's finished flag, which is why the walk must go from parent to child.
    const bool active = activeSelf && !held && (!parent || parent->activeInHierarchy);
    // An unchanged flag ends the walk, as the objects below depend on this branch through it
    // alone.
    if (std::exchange(activeInHierarchy, active) == active)
        return;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (SceneObject* child : children)
        child->SpreadActivity(affected);
}

void SceneObject::RefreshActivity()
{
    std::vector<Component*> affected;
    // The whole subtree is settled before any component is told, so none sees half-updated flags.
    SpreadActivity(affected);
    Scene::Notify(std::move(affected));
}

} // namespace Reelmoor
