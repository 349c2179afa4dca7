/*
 * Renders models from the library and puts them on contact sheets, captioned with their triangle
 * counts. The functions differ in how a picture is made: item icons, a boat composed with water
 * and a rider, a model from its preferred view, or one model from six sides. Each fills its own
 * ContactSheet and saves it at the end, so they can be called in any order.
 */
#include "playtest/sheets/ModelSheets.h"

#include "art/characters/PersonMesh.h"
#include "art/items/ItemIcons.h"
#include "art/items/ItemModels.h"
#include "art/mesh/ModelIcon.h"
#include "art/mesh/ModelLibrary.h"
#include "engine/render/Snapshot.h"
#include "playtest/sheets/ContactSheet.h"

namespace Reelmoor::playtest {

namespace {

constexpr int CellSize = 360, Columns = 5;

std::string Caption(std::string_view model)
{
    // Keeps what follows the last slash or colon, so "a/b:c" becomes "c". When neither occurs,
    // npos + 1 wraps to 0 and the whole name stays.
    return fmt::format("{} ({})", model.substr(model.find_last_of("/:") + 1),
                       ModelLibrary::Get(model).Whole().TriangleCount());
}

} // namespace

void DrawItemSheets(const std::filesystem::path& folder, std::string_view family)
{
    ContactSheet sheet(family, Columns);
    // `family` must be the folder of one of the ItemFamilies, as the search result is used
    // directly.
    for (const std::string& model : std::ranges::find(ItemFamilies(), family, &ItemFamily::folder)->models)
        sheet.Add(Caption(model), RenderItemIcon(model, CellSize));
    sheet.Save(folder);
}

void DrawRiderSheets(const std::filesystem::path& folder)
{
    constexpr float reach = 40;
    MeshData water;
    // A single triangle at height 0 serves as the sea. It narrows away from the viewer but still
    // reaches 20 units to either side at z = 0, where the boat is.
    water.AddTriangle({-reach, 0, -reach}, {0, 0, reach}, {reach, 0, -reach}, Color::Rgb(0x2C9BD8));
    const MeshData rider = BuildPersonMesh(Look::Of(CharacterType::Default));
    const View behind = View::Looking({1.5f, 4.5f, -8}, {0, 1.5f, 0}, 42);

    ContactSheet sheet("riders", Columns);
    for (const std::string& name : ModelLibrary::List("boats")) {
        const Model& boat = ModelLibrary::Get(name);
        MeshData scene = boat.Whole();
        scene.Append(water);
        // A boat without this anchor is drawn empty. The caption looks the model up afresh, so its
        // count leaves out the water and the rider.
        if (const ModelAnchor* spot = boat.FindAnchor("rider"))
            scene.Append(rider, Compose(spot->position));
        sheet.Add(Caption(name), Snapshot(scene, behind, {.width = CellSize, .height = CellSize}));
    }
    sheet.Save(folder);
}

void DrawModelSheets(const std::filesystem::path& folder, std::string_view title, std::span<const std::string> models)
{
    ContactSheet sheet(title, Columns);
    for (const std::string& name : models) {
        const Model& model = ModelLibrary::Get(name);
        sheet.Add(Caption(name), RenderIcon(model.Whole(), model.view.value_or(ThreeQuarterView), CellSize));
    }
    sheet.Save(folder);
}

void DrawTurnaround(const std::filesystem::path& folder, std::string_view model)
{
    constexpr int size = 560;
    // The first angle turns the view around the model and the second raises it. Six pictures in 3
    // columns make two rows, and at 560 pixels (602 with label and gap) both fit on one page.
    const std::pair<std::string, Vec3> views[]{
        {Caption(model), ThreeQuarterView}, {"front", {0, 5, 0}},       {"side", {90, 0, 0}},
        {"behind", {180, 20, 0}},           {"quarter", {-135, 25, 0}}, {"above", {0, 85, 0}}};
    const MeshData mesh = ModelLibrary::Get(model).Whole();
    ContactSheet sheet(model, 3);
    for (const auto& [label, view] : views)
        sheet.Add(label, RenderIcon(mesh, view, size));
    sheet.Save(folder);
}

} // namespace Reelmoor::playtest
