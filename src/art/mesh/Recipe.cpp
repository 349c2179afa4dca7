/*
 * Finds a model's recipe by name, lays it over its chain of bases and keeps the result. A name
 * splits at the colon: "people/hats:cap" is the part "cap" of models/people/hats.json. Load and
 * Exists both go through ReadWithBases, so the parts of a file share one merged recipe.
 */
#include "art/mesh/Recipe.h"

#include "art/mesh/SharedCache.h"

namespace Reelmoor::kit {

namespace {

std::string FileOf(std::string_view name)
{
    return fmt::format("models/{}.json", name.substr(0, name.find(':')));
}

std::string PartOf(std::string_view name)
{
    const std::size_t colon = name.find(':');
    return std::string(colon == std::string_view::npos ? "" : name.substr(colon + 1));
}

const RecipeNode& ReadWithBases(const std::string& file, int depth = 0)
{
    static SharedCache<RecipeNode> files;
    return files.Get(file, [&] {
        constexpr int mostBases = 8;
        const RecipeNode own(Assets::ReadJson(file));
        const RecipeNode base = own["base"];
        if (!base)
            return own;
        // The first file has depth 0, so a chain may hold eight bases and fails at a ninth. This
        // also ends a chain that loops.
        if (depth == mostBases)
            base.Fail("leads back to itself");
        if (!Assets::Exists(FileOf(base.AsString())))
            base.Fail(fmt::format("unknown model \"{}\"", base.AsString()));
        return own.Over(ReadWithBases(FileOf(base.AsString()), depth + 1));
    });
}

} // namespace

Recipe Recipe::Load(std::string_view name)
{
    Recipe recipe{ReadWithBases(FileOf(name)), PartOf(name)};
    if (!recipe.part.empty() && !recipe.root["parts"][recipe.part])
        recipe.root["parts"][recipe.part].Fail("is missing");
    return recipe;
}

Recipe Recipe::Load(const RecipeNode& name)
{
    if (!Exists(name.AsString()))
        name.Fail(fmt::format("unknown model \"{}\"", name.AsString()));
    return Load(name.AsString());
}

bool Recipe::Exists(std::string_view name)
{
    const std::string file = FileOf(name), part = PartOf(name);
    // The order matters: the recipe is read only once its file is known to exist.
    return Assets::Exists(file) && (part.empty() || ReadWithBases(file)["parts"][part]);
}

RecipeNode Recipe::Setting(std::string_view key) const
{
    // A null in the part counts as unset here, so the file's value applies.
    const RecipeNode own = part.empty() ? RecipeNode() : root["parts"][part][key];
    return own ? own : root[key];
}

const Palette& CommonPalette()
{
    static SharedCache<Palette> palettes;
    const std::string file = FileOf("palette");
    return palettes.Get(file, [&] {
        Palette palette;
        const JsonNode colors = Assets::ReadJson(file);
        for (const auto& [name, color] : colors.Members())
            palette[name] = color.AsColor();
        return palette;
    });
}

} // namespace Reelmoor::kit
