/*
 * Owns the scene objects and decides when their components wake, start, update and die. New
 * objects are built while held inactive, then released together, so that components find their
 * surroundings complete. Changes of activity are first gathered from whole subtrees and then
 * announced by Notify in execution order. Destruction is delayed: objects are marked, dismantled
 * in the Destruction phase, and freed only once the update lists have let go of them.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Failure.h"

#include <fmt/format.h>

#include <algorithm>

namespace Reelmoor {
namespace {

void SortByExecutionOrder(auto& components)
{
    // A stable sort leaves equals in the order they had. Empty references can occur in a list of
    // newcomers and count as 0.
    std::ranges::stable_sort(components, {}, [](const Component* c) { return c ? c->ExecutionOrder() : 0; });
}

} // namespace

void Scene::Register(int index, Builder builder)
{
    builders[index] = std::move(builder);
}

void Scene::LoadNow(int index)
{
    const auto builder = builders.find(index);
    if (builder == builders.end())
        throw StartupError(fmt::format("there is no scene {}", index));

    // The old scene is gone completely before the builder runs; only persistent roots and what is
    // under them stay.
    DestroyRoots([](const SceneObject& root) { return !root.persistent; });
    loaded = index;
    building = true;
    try {
        builder->second();
    } catch (const std::exception& error) {
        // Half a scene cannot be played.
        building = false;
        throw StartupError(error.what());
    }
    building = false;

    std::vector<SceneObject*> built = Objects();
    // Only the top object of each new part is held. Its descendants are inactive through it and
    // are released with it.
    std::erase_if(built, [](const SceneObject* object) { return !object->held; });
    Release(built);
}

std::vector<SceneObject*> Scene::Objects(SceneObject::Search search) const
{
    std::vector<SceneObject*> found;
    for (SceneObject* root : roots) {
        if (root->activeSelf || search == SceneObject::Search::IncludeInactive) {
            const auto subtree = root->Subtree(search);
            found.insert(found.end(), subtree.begin(), subtree.end());
        }
    }
    return found;
}

SceneObject* Scene::FindObject(std::string_view name) const
{
    const auto all = Objects();
    const auto match = std::ranges::find(all, name, &SceneObject::name);
    return match == all.end() ? nullptr : *match;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const
{
    const auto all = Objects();
    const auto match = std::ranges::find(all, tag, &SceneObject::tag);
    return match == all.end() ? nullptr : *match;
}

void Scene::Run(Phase phase)
{
    switch (phase) {
    case Phase::Starts: StartNewcomers(); break;
    case Phase::FixedUpdates: fixedUpdates.Run(); break;
    case Phase::Updates:
        // Repeated before the updates and late updates, so that a component enabled earlier in the
        // frame starts before its first turn.
        StartNewcomers();
        updates.Run();
        break;
    case Phase::LateUpdates:
        StartNewcomers();
        lateUpdates.Run();
        break;
    case Phase::Destruction:
        DestroyDoomed();
        // The request is cleared before loading, so the builder may ask for another scene, which
        // then waits for the next Destruction phase.
        if (const auto index = std::exchange(requested, std::nullopt))
            LoadNow(*index);
        break;
    default: break;
    }
}

void Scene::OnAppEvent(AppEvent event)
{
    auto listeners = FindAll<Component>(SceneObject::Search::ActiveOnly);
    SortByExecutionOrder(listeners);
    for (Component* component : listeners) {
        Failures::Guard([&] {
            if (event == AppEvent::Quit)
                component->OnApplicationQuit();
            else if (event == AppEvent::Paused || event == AppEvent::Resumed)
                component->OnApplicationPause(event == AppEvent::Paused);
            else
                component->OnApplicationFocus(event == AppEvent::FocusGained);
        });
    }
}

SceneObject& Scene::Create(std::string name, SceneObject* parent)
{
    const int id = ++lastId;
    SceneObject& object = *(objects[id] = std::make_unique<SceneObject>(SceneObject::Key(), std::move(name), id));
    object.parent = parent;
    object.Siblings().push_back(&object);
    object.SetParentTransform(parent, false);
    object.layer = parent ? parent->layer : 0;
    // While a scene is being built, a root or a child of an active object is held. A child of an
    // inactive parent needs no hold of its own, as the parent already keeps it asleep.
    object.held = building && (!parent || parent->activeInHierarchy);
    object.activeInHierarchy = !object.held && (!parent || parent->activeInHierarchy);
    object.NoteStructureChange();
    return object;
}

SceneObject& Scene::Build(std::string name, SceneObject* parent, const Template::Builder& build)
{
    // Part of something larger that is still being built is released with it.
    bool isPart = building;
    for (const SceneObject* ancestor = parent; ancestor; ancestor = ancestor->parent)
        isPart |= ancestor->held;

    SceneObject& object = Create(std::move(name), parent);
    // Held and inactive before `build` runs, so that components added there don't wake one by one.
    object.held |= !isPart;
    object.activeInHierarchy = false;
    build(object);
    if (!isPart)
        Release({&object});
    return object;
}

void Scene::Release(const std::vector<SceneObject*>& built)
{
    // Everything is validated before anything is released, so no Awake runs ahead of another
    // component's OnValidate in the same build.
    for (SceneObject* object : built)
        for (Component* component : object->FindAllInChildren<Component>())
            component->Validate();
    std::vector<Component*> affected;
    for (SceneObject* object : built) {
        // An object that was destroyed during validation stays held.
        object->held = !object->Identity().IsAlive();
        object->NoteStructureChange();
        object->SpreadActivity(affected);
    }
    // One call for all the objects, so that execution order holds across them and not just within
    // each.
    Notify(std::move(affected));
}

void Scene::Notify(std::vector<Component*> affected)
{
    // Bare pointers are safe here: nothing is freed before the end of the frame.
    SortByExecutionOrder(affected);
    for (Component* component : affected) {
        // A component whose object became inactive loses its routines here; RefreshLiveness
        // disables it further down.
        if (component->Object().IsActiveInHierarchy())
            component->Validate();
        else
            component->StopAllRoutines();
    }
    // Waking and enabling are separate loops, so an OnEnable can rely on every other component in
    // the list having had its Awake.
    for (Component* component : affected)
        component->Wake();
    for (Component* component : affected)
        component->RefreshLiveness();
}

void Scene::Enlist(Component& component)
{
    // One that goes off and on before it has started is listed twice; the `started` flag keeps
    // Start to a single call.
    if (!component.started)
        unstarted.push_back(component);
    for (UpdateList* list : {&fixedUpdates, &updates, &lateUpdates})
        list->Add(component);
}

void Scene::StartNewcomers()
{
    // A Start may enable further components. They land in the emptied list and are taken in the
    // next round, not in the middle of this one.
    while (!unstarted.empty()) {
        auto batch = std::exchange(unstarted, {});
        SortByExecutionOrder(batch);
        for (Component* component : batch)
            if (component && component->live && !std::exchange(component->started, true))
                Failures::Guard([&] { component->Start(); });
    }
}

void Scene::Dismantle(SceneObject& object)
{
    // It may already have gone along with a parent.
    if (!object.Identity().IsAlive())
        return;
    object.doomed = object.held = true;
    // Being held makes the object inactive, so its components are disabled here, before Finish
    // sends OnDestroy.
    object.RefreshActivity();
    for (Component* component : object.FindAllInChildren<Component>())
        component->Finish();
    // The handlers above can run any game code, so the object is checked once more before it is
    // taken apart.
    if (!object.Identity().IsAlive())
        return;

    object.NoteStructureChange();
    std::erase(object.Siblings(), &object);
    for (SceneObject* part : object.Subtree()) {
        part->doomed = part->held = true;
        part->Expire();
        // Ownership moves out of the table but the memory stays, so plain pointers to the object
        // hold until DestroyDoomed frees it.
        dismantled.push_back(std::move(objects.extract(part->id).mapped()));
    }
}

void Scene::DestroyDoomed()
{
    // An OnDestroy may doom more objects, which are dismantled in another round before anything is
    // freed.
    while (!doomed.empty())
        for (SceneObject* object : std::exchange(doomed, {}))
            if (object)
                Dismantle(*object);
    // The update lists hold plain pointers: they let go of whatever is about to be freed.
    if (!removedComponents.empty() || !dismantled.empty())
        for (UpdateList* list : {&fixedUpdates, &updates, &lateUpdates})
            list->DropExpired();
    removedComponents.clear();
    // Children go before their parents.
    while (!dismantled.empty())
        dismantled.pop_back();
}

void Scene::DestroyRoots(bool (*chosen)(const SceneObject&))
{
    // All are disabled before any is gone, so that no handler meets half a scene.
    std::vector<Component*> affected;
    for (SceneObject* root : roots) {
        if (chosen(*root)) {
            root->held = true;
            // This only gathers the components. Their handlers wait for Notify, and the roots
            // leave the list in DestroyDoomed, after this loop is done with it.
            root->SpreadActivity(affected);
            root->Destroy();
        }
    }
    Notify(std::move(affected));
    DestroyDoomed();
}

void Scene::DestroyEverything()
{
    // Handlers may create new roots while the old ones go, hence the repeat. The first round runs
    // even without roots and so clears away whatever was still waiting to be freed.
    do
        DestroyRoots([](const SceneObject&) { return true; });
    while (!roots.empty());
}

} // namespace Reelmoor
