#pragma once

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UpdateList.h"

#include <map>
#include <optional>
#include <unordered_map>

namespace Reelmoor {

// Every scene object of the running game, and the loading of scenes.
class Scene : public System {
public:
    // It creates the scene's objects, which stay asleep until it has returned and all are validated.
    using Builder = std::function<void()>;

    static Scene& Current() { return Runtime::Get<Scene>(); }

    void Register(int index, Builder builder);
    // At the end of the frame, replaces every object that does not survive scene loads.
    void Load(int index) { requested = index; }
    // The same at once; not for use from within a frame.
    void LoadNow(int index);
    // -1 before the first load.
    int LoadedIndex() const { return loaded; }

    const std::vector<SceneObject*>& Roots() const { return roots; }
    std::size_t ObjectCount() const { return objects.size(); }

    // These walk the whole scene: use them for wiring, not every frame.
    std::vector<SceneObject*> Objects(SceneObject::Search search = SceneObject::Search::IncludeInactive) const;
    SceneObject* FindObject(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;

    template <class T>
    std::vector<T*> FindAll(SceneObject::Search search = SceneObject::Search::IncludeInactive) const
    {
        std::vector<T*> matches;
        for (const SceneObject* object : Objects(search))
            object->AppendAll(matches);
        return matches;
    }

    template <class T>
    T* Find(SceneObject::Search search = SceneObject::Search::IncludeInactive) const
    {
        const auto matches = FindAll<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    void Run(Phase phase) override;
    PhaseSet Phases() const override
    {
        return {Phase::Starts, Phase::FixedUpdates, Phase::Updates, Phase::LateUpdates, Phase::Destruction};
    }
    void OnAppEvent(AppEvent event) override;

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;
    friend class Template;

    SceneObject& Create(std::string name, SceneObject* parent);
    SceneObject& Build(std::string name, SceneObject* parent, const Template::Builder& build);
    // Validates, then wakes, objects that were held while they were built.
    static void Release(const std::vector<SceneObject*>& built);
    // Wakes, enables and disables components whose objects were switched.
    static void Notify(std::vector<Component*> affected);
    void Enlist(Component& component);
    void StartNewcomers();

    void Dismantle(SceneObject& object);
    void DestroyDoomed();
    void DestroyRoots(bool (*chosen)(const SceneObject&));
    void DestroyEverything();

    std::unordered_map<int, std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<std::unique_ptr<SceneObject>> dismantled;
    std::vector<std::unique_ptr<Component>> removedComponents;
    int lastId = 0;
    std::uint64_t lastBirth = 0;

    std::vector<Ref<Component>> unstarted;
    UpdateList fixedUpdates{Component::Fixed, &Component::FixedUpdate};
    UpdateList updates{Component::Frame, &Component::Update};
    UpdateList lateUpdates{Component::Late, &Component::LateUpdate};

    std::map<int, Builder> builders;
    std::optional<int> requested;
    int loaded = -1;
    bool building = false;
};

} // namespace Reelmoor
