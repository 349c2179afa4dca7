/*
 * Names the model of each item and checks that the models meet what the game expects. The ModelOf
 * overloads turn enum values into names, ItemFamilies gathers those names into a table with
 * anchors and triangle budgets, and CheckItemModels walks the table and sends what it finds to the
 * report. A new enum value therefore joins the check without any change here, as long as
 * EnumValues lists it.
 */
#include "art/items/ItemModels.h"

#include "art/mesh/ModelLibrary.h"
#include "data/check/ContentReport.h"

#include <set>

namespace Reelmoor {

namespace {

template <class Item>
std::vector<std::string> ModelsOfAll()
{
    std::vector<std::string> models;
    // A value called "Default" stands for no item of its own, so it gets no name here and needs no
    // model file.
    for (const Item item : EnumValues<Item>)
        if (EnumName(item) != "Default")
            models.push_back(ModelOf(item));
    return models;
}

// Chests come from their enum, while the other props have no enum and must be added to this list
// by hand to be required.
std::vector<std::string> PropModels()
{
    std::vector<std::string> models = ModelsOfAll<ChestRarity>();
    for (const std::string_view prop : {props::LuxuryCrate, props::CosmicCrate, props::LuckyWheel, props::Pedestal,
                                        props::GuideArrow, props::ExclamationMark, props::QuestionMark})
        models.emplace_back(prop);
    return models;
}

void CheckModel(const ItemFamily& family, const std::string& name, ContentReport& report)
{
    const std::string file = fmt::format("models/{}.json", name);
    const Model& model = ModelLibrary::Get(name);
    for (const std::string_view anchor : family.anchors)
        if (!model.FindAnchor(anchor))
            report.Add(file, fmt::format("has no anchor \"{}\"", anchor));
    // The budget counts the pieces too and includes its own limit: a rod of 400 triangles passes
    // and one of 401 is reported.
    if (const std::size_t triangles = model.Whole().TriangleCount(); triangles == 0 || triangles > family.mostTriangles)
        report.Add(file, fmt::format("has {} triangles and should have 1 to {}", triangles, family.mostTriangles));
}

} // namespace

std::string ModelOf(FishType fish)
{
    return fmt::format("fish/{}", fish);
}

std::string ModelOf(FishingRodType rod)
{
    return fmt::format("rods/{}", rod);
}

std::string ModelOf(BoatType boat)
{
    // Many file systems could not tell Speedboat.json from SpeedBoat.json.
    return boat == BoatType::Speedboat ? "boats/Racer" : fmt::format("boats/{}", boat);
}

std::string ModelOf(PetType pet)
{
    return fmt::format("pets/{}", pet);
}

std::string ModelOf(ChestRarity chest)
{
    return fmt::format("props/{}Chest", chest);
}

// The table is built at the first call and stays in static storage, so the returned span remains
// valid afterwards.
std::span<const ItemFamily> ItemFamilies()
{
    // Rods and pets have the tight budgets: every bot carries a rod, and three pets follow the player.
    static const ItemFamily families[]{
        {"fish", "fish", ModelsOfAll<FishType>(), {}, 2500},
        {"rods", "rod", ModelsOfAll<FishingRodType>(), {"tip"}, 400},
        {"boats", "boat", ModelsOfAll<BoatType>(), {"rider", "wake"}, 3000},
        {"pets", "pet", ModelsOfAll<PetType>(), {}, 750},
        {"props", "prop", PropModels(), {}, 1500},
    };
    return families;
}

void CheckItemModels(ContentReport& report)
{
    for (const ItemFamily& family : ItemFamilies()) {
        // Joins the names the enums require with the recipes found in the folder. An item without
        // a recipe is thus still tried, a recipe without an item is checked as well, and a name
        // from both sources is checked once.
        std::set names(family.models.begin(), family.models.end());
        report.Guard([&] { std::ranges::copy(ModelLibrary::List(family.folder), std::inserter(names, names.end())); });
        for (const std::string& name : names)
            report.Guard([&] { CheckModel(family, name, report); });
    }
}

} // namespace Reelmoor
