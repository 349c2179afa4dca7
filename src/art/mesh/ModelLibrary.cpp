/*
 * Takes a recipe from its file to a finished Model: load, Assemble, then Bake. ModelLibrary keeps
 * the results by name, built with default options only, so a model with its own palette, params or
 * joints has to come from BuildModel and is built anew at each call.
 */
#include "art/mesh/ModelLibrary.h"

#include "art/mesh/Assembly.h"
#include "art/mesh/Baking.h"
#include "art/mesh/Recipe.h"
#include "art/mesh/SharedCache.h"
#include "engine/storage/Assets.h"

namespace Reelmoor {

Model BuildModel(std::string_view name, const ModelOptions& options)
{
    constexpr float usualShade = 0.18f;
    const kit::Recipe recipe = kit::Recipe::Load(name);
    kit::Params params;
    for (const auto& [key, value] : options.params)
        params[key] = kit::RecipeNode(JsonNode::Parse(fmt::format("{}", value), key));

    const kit::Surface surface = kit::Assemble(recipe, std::move(params), options.palette, options.joints);
    // Bake must get the same joints in the same order as the caller counts them, since a vertex
    // stores only the index.
    Model model = kit::Bake(surface, recipe.Setting("shade").AsFloat(usualShade), options.joints);
    if (const kit::RecipeNode view = recipe.Setting("view"))
        model.view = view.AsVec3();
    return model;
}

const Model& ModelLibrary::Get(std::string_view name)
{
    static kit::SharedCache<Model> models;
    return models.Get(name, [name] { return BuildModel(name); });
}

bool ModelLibrary::Exists(std::string_view name)
{
    // Builds nothing, so Get can still throw for a recipe that exists.
    return kit::Recipe::Exists(name);
}

std::vector<std::string> ModelLibrary::List(std::string_view folder)
{
    std::vector<std::string> names = Assets::List(fmt::format("models/{}", folder));
    for (std::string& name : names)
        name = fmt::format("{}/{}", folder, name);
    return names;
}

} // namespace Reelmoor
