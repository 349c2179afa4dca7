/*
 * Maps family names to the functions that write their contact sheets, and picks what to draw for a
 * given name. DrawSheets runs the whole table for an empty name; otherwise it tries the table,
 * then a single model, then a model folder, and throws when none of them fits.
 */
#include "playtest/sheets/Sheets.h"

#include "art/mesh/ModelLibrary.h"
#include "engine/storage/Assets.h"
#include "playtest/sheets/IslandSheets.h"
#include "playtest/sheets/ModelSheets.h"
#include "playtest/sheets/PeopleSheets.h"

#include <functional>
#include <map>

namespace Reelmoor::playtest {

namespace {

using SheetWriter = std::function<void(const std::filesystem::path& folder)>;

// The writer keeps only a view of the name, so the text must outlive it; the table below passes
// string literals.
SheetWriter Items(std::string_view family)
{
    return [family](const std::filesystem::path& folder) { DrawItemSheets(folder, family); };
}

// The folder is listed when the writer runs, not when the table is built at program start, so
// building the table does not touch the model library.
SheetWriter Models(std::string_view family)
{
    return
        [family](const std::filesystem::path& folder) { DrawModelSheets(folder, family, ModelLibrary::List(family)); };
}

const std::map<std::string_view, SheetWriter> Families{
    {"outfits", DrawOutfitSheets},  {"accessories", DrawAccessorySheets},
    {"npcs", DrawNpcSheets},        {"animations", DrawAnimationSheets},
    {"fish", Items("fish")},        {"rods", Items("rods")},
    {"boats", Items("boats")},      {"pets", Items("pets")},
    {"props", Items("props")},      {"islands", DrawIslandSheets},
    {"scenery", Models("scenery")}, {"house", Models("house")},
    {"riders", DrawRiderSheets},
};

} // namespace

void DrawSheets(const std::filesystem::path& folder, std::string_view family)
{
    if (family.empty()) {
        // The map is sorted by name, so "accessories" is written first. An exception from one
        // writer ends the run and leaves the later families undrawn.
        for (const auto& [name, write] : Families)
            write(folder);
    } else if (const auto found = Families.find(family); found != Families.end()) {
        // The table goes before the library: "boats" is also a model folder, but here it gives the
        // item icons.
        found->second(folder);
    } else if (ModelLibrary::Exists(family)) {
        DrawTurnaround(folder, family);
    } else if (std::filesystem::is_directory(Assets::Path(fmt::format("models/{}", family)))) {
        DrawModelSheets(folder, family, ModelLibrary::List(family));
    } else {
        throw std::invalid_argument(fmt::format("there is no family, folder or model \"{}\"", family));
    }
}

} // namespace Reelmoor::playtest
