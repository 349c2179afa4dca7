/*
 * Reads particle recipes from JSON, checks them and builds them onto scene objects. AddTo takes
 * its recipe from the RecipeBook, which reads a file when its name is first asked for and keeps
 * the result. CheckRecipes reads the listed files directly, past the book, so that faults show
 * before an effect is used.
 */
#include "art/effects/Effects.h"

#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Record.h"

namespace Reelmoor::effects {
namespace {

struct Trail {
    float seconds = 0, width = 0;
    Color color, endColor;
};
BOOST_DESCRIBE_STRUCT(Trail, (), (seconds, width, color, endColor))

struct Recipe {
    std::vector<ParticleSettings> emitters;
    std::optional<Trail> trail;
};
BOOST_DESCRIBE_STRUCT(Recipe, (), (emitters, trail))

Recipe ReadRecipe(std::string_view name)
{
    const JsonNode file = Assets::ReadJson(fmt::format("effects/{}.json", name));
    Recipe recipe = Read<Recipe>(file);
    if (recipe.emitters.empty())
        file.Fail("needs an emitter");
    for (int i = 0; const ParticleSettings& emitter : recipe.emitters) {
        const JsonNode entry = file["emitters"][i++];
        if (emitter.life.x <= 0 || emitter.life.y < emitter.life.x)
            entry["life"].Fail("should be above 0, the least first");
        // A burst is enough by itself. Without one, the two rates must add up to more than 0, and
        // the emitter must loop or last for some time: a rate of 5 with no loop and a duration of
        // 0 is refused.
        if (emitter.burst <= 0 && (emitter.rate + emitter.ratePerMetre <= 0 || !(emitter.loop || emitter.duration > 0)))
            entry.Fail("emits nothing");
    }
    return recipe;
}

struct RecipeBook : System {
    const Recipe& Get(std::string_view name)
    {
        // A map keeps its entries in place as others are added, so references returned earlier
        // stay valid. A recipe that fails to read throws before it is stored, and is read again at
        // the next request.
        const auto known = recipes.find(name);
        return known != recipes.end() ? known->second : recipes.emplace(name, ReadRecipe(name)).first->second;
    }

    std::map<std::string, Recipe, std::less<>> recipes;
};

ParticleSystem& AddEmitter(SceneObject& object, const ParticleSettings& settings, bool playOnEnable)
{
    auto& system = object.Add<ParticleSystem>(settings);
    system.playOnEnable = playOnEnable;
    // On an active object it has been enabled already.
    if (!playOnEnable)
        system.Stop();
    return system;
}

} // namespace

ParticleSystem& AddTo(SceneObject& object, std::string_view name, bool playOnEnable)
{
    const Recipe& recipe = Runtime::Get<RecipeBook>().Get(name);
    // There is a first emitter to take, because ReadRecipe refuses an empty list.
    ParticleSystem& first = AddEmitter(object, recipe.emitters.front(), playOnEnable);
    for (const ParticleSettings& settings : recipe.emitters | std::views::drop(1))
        AddEmitter(object.AddChild(std::string(EnumName(settings.picture))), settings, playOnEnable);
    if (recipe.trail) {
        auto& trail = object.Add<TrailRenderer>();
        trail.seconds = recipe.trail->seconds;
        trail.width = recipe.trail->width;
        trail.color = recipe.trail->color;
        trail.endColor = recipe.trail->endColor;
    }
    return first;
}

void CheckRecipes()
{
    for (const std::string& name : Assets::List("effects"))
        ReadRecipe(name);
}

} // namespace Reelmoor::effects
