#pragma once

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"

namespace Reelmoor {

// A singleton class may declare:  static constexpr SingletonAttribute Attribute{"GameManager", true};
struct SingletonAttribute {
    std::string_view Name;
    bool IsDontDestroy = false; // the instance survives scene loads
};

// The base of a one-of-a-kind component. The first copy to wake becomes the instance; later ones destroy themselves.
template <class T>
class Singleton : public Component {
public:
    // Null until a copy has woken and after it is destroyed. It never creates one.
    static Ref<T> Instance() { return _instance; }

    // The set-up, run once when the instance wakes.
    virtual void Init() = 0;

protected:
    Singleton() { living.push_back(this); }
    ~Singleton() override { std::erase(living, this); }

    void Awake() override
    {
        GetInstance();
        if (_instance == this)
            Init();
        else
            Dismiss();
    }

private:
    static void GetInstance()
    {
        if (_instance)
            return;
        const std::vector<T*> copies = ActiveCopies();
        _instance = copies.front();
        if (copies.size() > 1)
            Log::Warning("There is more than one instance of Singleton of type \"{}\". Keeping the first. Destroying "
                         "the others.",
                         TypeName(typeid(T)));
        for (T* copy : copies)
            if (&copy->Object() != &_instance->Object())
                copy->Object().DestroyNow();
        if constexpr (requires { T::Attribute; })
            if (T::Attribute.IsDontDestroy)
                _instance->Object().SurviveSceneLoads();
    }

    // In the scene's order. The scene is searched for that only when there are several, since its every
    // object would be walked.
    static std::vector<T*> ActiveCopies()
    {
        std::vector<T*> copies;
        for (Singleton* copy : living)
            if (copy->Object().IsActiveInHierarchy())
                copies.push_back(static_cast<T*>(copy));
        if (copies.size() == 1)
            return copies;
        copies = Scene::Current().FindAll<T>(SceneObject::Search::ActiveOnly);
        std::erase_if(copies, [](const T* copy) { return !copy->Object().IsActiveInHierarchy(); });
        return copies;
    }

    // Disabled as well, so that a copy that was never set up takes no update in its last frame.
    void Dismiss()
    {
        SetEnabled(false);
        Object().Destroy();
    }

    static inline Ref<T> _instance;
    static inline std::vector<Singleton*> living;
};

// Any component here can hold maps, so the two bases are one.
template <class T>
using SerializedSingleton = Singleton<T>;

} // namespace Reelmoor
