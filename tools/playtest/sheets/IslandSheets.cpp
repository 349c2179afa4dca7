/*
 * Builds the whole world once and photographs it from set viewpoints, giving one contact sheet per
 * island and one for the house. The drawing functions share a single Tour: Visit chooses which
 * island is shown in full, then Shoot places the camera, runs the game for a while and adds the
 * captured frame to the sheet. Visit's choice stays in force until the next call, so it has to
 * come before the shots that depend on it.
 */
#include "playtest/sheets/IslandSheets.h"

#include "art/world/World.h"
#include "art/world/WorldIcons.h"
#include "engine/base/Enum.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "playtest/sheets/ContactSheet.h"

namespace Reelmoor::playtest {
namespace {

// The world with a camera in it.
class Tour {
public:
    Tour()
    {
        Screen::SetSize(640, 360);
        SceneObject& root = SceneObject::Create("World");
        // The root stays inactive while the world and the camera are put together, so the finished
        // tree is switched on in one go.
        root.SetActive(false);
        places = BuildWorld(root);
        camera = root.AddChild("Camera");
        camera->Add<Camera>().MakeMain();
        root.SetActive(true);
    }

    // Null leaves every island in its distant form.
    void Visit(const IslandPlaces* island)
    {
        // Islands are matched by address, so `island` must point into places.islands; a copy would
        // match none and leave them all distant.
        for (const IslandPlaces& other : places.islands) {
            other.root->SetActive(&other == island);
            other.inhabitants->SetActive(&other == island);
        }
    }

    // Both points are in the space of `subject`.
    void Shoot(ContactSheet& sheet, const std::string& label, const SceneObject& subject, Vec3 from, Vec3 at)
    {
        constexpr int settlingFrames = 40; // for smoke and snow
        camera->SetPosition(subject.TransformPoint(from));
        camera->LookAt(subject.TransformPoint(at));
        // 40 frames of 0.1 seconds let 4 seconds of game time pass at the new viewpoint before the
        // capture.
        for (int frame = 0; frame < settlingFrames; ++frame)
            runtime.RunFrame(0.1);
        Bitmap picture = Graphics::Current().Capture();
        // This is a reference to the live counters, so the label is formatted here, before the
        // next shot runs more frames.
        const auto& drawn = gl::FrameCounters();
        sheet.Add(fmt::format("{} ({} triangles, {} calls)", label, drawn.triangles, drawn.drawCalls),
                  std::move(picture));
    }

    // Members are built in this order and destroyed in reverse, so the runtime exists before the
    // constructor creates any scene object and outlives the other members.
    Runtime runtime;
    WorldPlaces places;

private:
    Ref<SceneObject> camera;
};

void DrawIsland(Tour& tour, const IslandPlaces& island, const std::filesystem::path& folder)
{
    ContactSheet sheet(EnumName(island.island), 3);
    const SceneObject& root = *island.root;
    // The distant view comes first, while all islands are switched off; the shots after it need
    // this island in full.
    tour.Visit(nullptr);
    tour.Shoot(sheet, "from afar", root, {40, 9, 230}, {0, 12, 0});
    tour.Visit(&island);
    tour.Shoot(sheet, "from the sea", root, {26, 11, 122}, {0, 10, 0});
    tour.Shoot(sheet, "from above", root, {0, 170, -40}, {0, 0, -4});
    tour.Shoot(sheet, "from the pier", *island.pier, {1, 4, -8}, {0, 3, -40});
    tour.Shoot(sheet, "the square", *island.pier, {-7, 5, -60}, {0, 1, -30});
    // The camera stands exactly on the buyer's camera point and looks along that point's own
    // forward axis.
    tour.Shoot(sheet, "selling", *island.fishBuyer.cameraPoint, {}, axis::Forward);
    for (const Place& place : island.destinations)
        tour.Shoot(sheet, place.object->Name(), *place.object, {3, 6, 11}, {0, 2, 0});
    for (const Place& giver : island.questGivers)
        tour.Shoot(sheet, giver.object->Name(), *giver.object, {-2, 4, 9}, {0, 2, 0});
    sheet.Save(folder);
}

void DrawHouse(Tour& tour, const std::filesystem::path& folder)
{
    const HousePlaces& house = tour.places.house;
    ContactSheet sheet("Home", 3);
    // The island loop leaves its last island showing, so the home port has to be switched on again
    // for these shots.
    tour.Visit(&tour.places.Island(MapType::HomePort));
    tour.Shoot(sheet, "the start", *tour.places.spawnPoint, {0, 4, -5.5f}, {0, 2, 2});
    tour.Shoot(sheet, "furnished", *house.object, {0, 20, 11}, {0, 0, 0});
    tour.Shoot(sheet, "the back rooms", *house.object, {0, 4, 5}, {0, 1, -5});
    // Nothing switches the roof off again, so the views into the open house must be taken before
    // this.
    house.roof->SetActive(true);
    tour.Shoot(sheet, "finished", *house.object, {12, 6, 30}, {0, 3, 0});
    tour.Shoot(sheet, "under the roof", *house.object, {2, 3.5f, 2}, {-8, 1.5f, 5});
    // The icons do not come from the tour's camera; they share the sheet, and cells are sized for
    // the largest picture of either kind.
    for (const MapType island : allIslands)
        sheet.Add(fmt::format("island/{}", island), RenderIslandIcon(island));
    sheet.Save(folder);
}

} // namespace

void DrawIslandSheets(const std::filesystem::path& folder)
{
    Tour tour;
    for (const IslandPlaces& island : tour.places.islands)
        DrawIsland(tour, island, folder);
    DrawHouse(tour, folder);
}

} // namespace Reelmoor::playtest
