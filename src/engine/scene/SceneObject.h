#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace Reelmoor {

// A thing in the scene: a name, a tag, a layer, a transform, children and components. The scene owns it.
// It starts a cache line, so that a look up the tree reads its transform's first fields in one line.
class alignas(64) SceneObject final : public Referable, public Transform {
public:
    enum class Keep { LocalPlacement, WorldPlacement };
    enum class Search { ActiveOnly, IncludeInactive };

    // Only the scene makes objects; use Create and AddChild.
    class Key {
        friend class Scene;
        Key() = default;
    };
    SceneObject(Key, std::string name, int id);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    static SceneObject& Create(std::string name);
    // On this object's layer.
    SceneObject& AddChild(std::string name);
    // The child stays asleep until `build` has finished wiring it.
    SceneObject& AddChild(std::string name, const Template::Builder& build);
    // At the end of the frame, with its children.
    void Destroy();
    // Refs to it are null when this returns. Its memory is still freed at the end of the frame.
    void DestroyNow();
    bool IsBeingDestroyed() const { return doomed; }
    // Makes it a root that outlives scene loads.
    void SurviveSceneLoads();

    // Unique within a game, and higher for younger objects.
    int Id() const { return id; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // A further name for scripts to find it by, such as the field that holds it.
    void AddAlias(std::string alias) { aliases.push_back(std::move(alias)); }
    bool AnswersTo(std::string_view nameOrAlias) const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view value) { tag = value; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    void SetLayerDeep(int value);
    // What it was instantiated from; empty otherwise.
    const Template& SourceTemplate() const { return source; }

    // Its own switch.
    bool IsActive() const { return activeSelf; }
    // Its own switch and those of all its ancestors.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    // Null makes it a root.
    void SetParent(SceneObject* value, Keep keep = Keep::LocalPlacement);
    // True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    // Copy the list before a loop that reparents.
    const std::vector<SceneObject*>& Children() const { return children; }
    // The direct child of that name.
    SceneObject* FindChild(std::string_view childName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Changes whenever, in this object or below it, something is added, removed, reordered or switched.
    std::uint32_t StructureVersion() const { return structureVersion; }
    // Changes whenever any object's version does: one number to tell that no structure changed anywhere.
    static std::uint64_t StructureChanges() { return structureChanges; }
    // "Canvas/GameplayPanel/ThrowBait"
    std::string Path() const;

    // On an active object the component wakes before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // Destroys one of its components at once.
    void Remove(Component& component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The first component of that class or interface, or null.
    template <class T>
    T* Find() const
    {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    // For a component that must be there; throws otherwise.
    template <class T>
    T& Get() const
    {
        T* match = Find<T>();
        if (!match)
            ThrowMissing(typeid(T));
        return *match;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* match = Find<T>();
        return match ? *match : Add<T>();
    }

    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> matches;
        AppendAll(matches);
        return matches;
    }

    // Adds its components of that class or interface to `matches`.
    template <class T>
    void AppendAll(std::vector<T*>& matches) const
    {
        for (const auto& component : components)
            if (T* match = CastAmongMany<T>(*component))
                matches.push_back(match);
    }

    // The searches below include this object. ActiveOnly leaves out descendants that are switched off.
    template <class T>
    T* FindInParents() const
    {
        T* match = Find<T>();
        return match || !parent ? match : parent->FindInParents<T>();
    }

    template <class T>
    T* FindInChildren(Search search = Search::IncludeInactive) const
    {
        T* match = nullptr;
        for (auto component = components.begin(); !match && component != components.end(); ++component)
            match = CastAmongMany<T>(**component);
        for (auto child = children.begin(); !match && child != children.end(); ++child)
            if ((*child)->activeSelf || search == Search::IncludeInactive)
                match = (*child)->FindInChildren<T>(search);
        return match;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::IncludeInactive)
    {
        std::vector<T*> matches;
        for (const SceneObject* object : Subtree(search))
            object->AppendAll(matches);
        return matches;
    }

    // This object and its descendants, parents first.
    std::vector<SceneObject*> Subtree(Search search = Search::IncludeInactive);

    // Calls OnMessage on the components of this object, or of its whole active subtree.
    void SendMessage(std::string_view message);
    void BroadcastMessage(std::string_view message);

    // A dynamic_cast for the searches of many objects, and for whatever casts many components a frame. A cast
    // that fails compares type names all along the component's ancestry, which made a search of the whole scene
    // take milliseconds, so each thread remembers the classes of component that are not a T.
    template <class T>
    static T* CastAmongMany(Component& component)
    {
        if constexpr (std::is_same_v<T, Component>) {
            return &component;
        } else {
            thread_local std::unordered_set<const std::type_info*> others;
            const std::type_info* type = &typeid(component);
            if (others.contains(type))
                return nullptr;
            T* match = dynamic_cast<T*>(&component);
            if (!match)
                others.insert(type);
            return match;
        }
    }

private:
    friend class Scene;
    friend class Template;

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<SceneObject*>& Siblings() const;
    void NoteStructureChange();
    void Expire();
    // Brings activeInHierarchy up to date in the subtree and gathers the components for which it changed.
    void SpreadActivity(std::vector<Component*>& affected);
    void RefreshActivity();

    std::string name, tag;
    std::vector<std::string> aliases;
    int id, layer = 0;
    Template source;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::uint32_t structureVersion = 0;
    static inline std::uint64_t structureChanges = 0;
    bool activeSelf = true, activeInHierarchy = false;
    bool held = false; // asleep while it is built or destroyed
    bool doomed = false, persistent = false;
};

} // namespace Reelmoor
