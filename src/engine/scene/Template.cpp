/*
 * Runs a shared, unchanging definition to make copies. Each way to instantiate goes through Make,
 * which hands Scene::Build one function that runs the builder and then a finishing step, all
 * before the copy can wake.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Scene.h"

#include <stdexcept>

namespace Reelmoor {

Template::Template(std::string name, Builder builder)
{
    // Counts down before use, so the first template gets -2 and the next -3.
    static int lastId = -1;
    definition = std::make_shared<const Definition>(std::move(name), std::move(builder), --lastId);
}

const std::string& Template::Name() const
{
    static const std::string none;
    return definition ? definition->name : none;
}

int Template::Id() const
{
    return definition ? definition->id : 0;
}

SceneObject& Template::Instantiate(SceneObject* parent) const
{
    return Make(parent, [](SceneObject&) {});
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const
{
    return Make(parent, [&](SceneObject& copy) {
        copy.SetLocalPosition(position);
        copy.SetLocalRotation(rotation);
    });
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const
{
    return Make(parent, [](SceneObject& copy) { copy.SetActive(false); });
}

SceneObject& Template::Make(SceneObject* parent, const Builder& finish) const
{
    if (!definition)
        throw std::logic_error("instantiated an empty template");
    return Scene::Current().Build(definition->name, parent, [&](SceneObject& copy) {
        // Set before the builder runs, so the builder can already read SourceTemplate().
        copy.source = *this;
        definition->builder(copy);
        finish(copy);
    });
}

} // namespace Reelmoor
