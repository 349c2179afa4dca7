/*
 * Measures what frames cost and finds a view worth measuring. A meter placed in the driver covers
 * either the frames of one "bench" or all that runs between "measure" and "figures"; taking its
 * figures removes it. The search for the busiest view moves the player and the camera and leaves
 * both at its find, ready for a measurement.
 */
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "gameplay/GameController.h"
#include "gameplay/bots/BotPlaces.h"
#include "gameplay/camera/FollowPlayer.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/commands/Report.h"
#include "playtest/commands/Travel.h"

#include <nlohmann/json.hpp>

namespace Reelmoor::playtest {
namespace {

nlohmann::json TakeFigures(Driver& driver)
{
    // The exchange empties the driver's meter, so a second call without a new measurement reports
    // the figures of a fresh FrameMeter and not the old ones again.
    return std::exchange(driver.meter, std::nullopt).value_or(FrameMeter()).Figures();
}

void Bench(Driver& driver, Line& line)
{
    const int frames = line.Count();
    const bool drew = std::exchange(driver.draws, true);
    // This replaces a meter that "measure" may have started, so a bench inside such a stretch ends
    // it.
    driver.meter.emplace();
    driver.RunFrames(frames);
    driver.draws = drew;
    Print(driver, TakeFigures(driver));
}

void Figures(Driver& driver, Line& line)
{
    nlohmann::json figures = TakeFigures(driver);
    figures["of"] = line.Text();
    figures["played_s"] = std::lround(Time::RealNow());
    Print(driver, figures);
}

struct Outlook {
    const SceneObject* place = nullptr;
    float yaw = 0;
    int triangles = 0;
};

void Assume(Driver& driver, const Outlook& outlook)
{
    constexpr int framesToSettle = 20;
    TeleportTo(driver, *outlook.place);
    SceneObject& rig = FollowPlayer::Instance()->Object();
    // Only the yaw changes; the rig keeps its own pitch.
    rig.SetLocalEulerAngles({rig.LocalEulerAngles().x, outlook.yaw, 0});
    driver.RunFrames(framesToSettle);
}

// Tries the places where this island's bots rest and fish, since that is where the crowd is.
void FindBusiestView(Driver& driver, Line&)
{
    constexpr int degreesApart = 60;
    std::vector<const SceneObject*> places;
    for (const SceneObject* point : Controller()._botStartPoint->_botPoints)
        places.push_back(point);
    for (const FishingPoint* point : Controller().fishingPointManager->_fishingPoints)
        places.push_back(&point->Object());

    constexpr std::size_t mostPlaces = 12;
    Outlook busiest;
    // The stride keeps the search to twelve places at most: 12 places give a stride of 1, and 30
    // give 1 + 29 / 12 = 3, so 10 are tried. With no places the loop ends before the unsigned
    // subtraction is reached.
    for (std::size_t i = 0; i < places.size(); i += 1 + (places.size() - 1) / mostPlaces)
        for (int yaw = 0; yaw < 360; yaw += degreesApart) {
            Outlook outlook{places[i], float(yaw)};
            Assume(driver, outlook);
            driver.Draw();
            outlook.triangles = gl::FrameCounters().triangles;
            // On a tie the view found first is kept.
            busiest = std::ranges::max(busiest, outlook, {}, &Outlook::triangles);
        }
    if (!busiest.place)
        throw ScriptError("this island has no places to look from");
    // The loop ends at the last view it tried, so the player has to be taken back to the best one.
    Assume(driver, busiest);
}

// The game opens its window before its first frame, so the context is not made in a frame here either.
void SetDrawing(Driver& driver, Line& line)
{
    driver.draws = line.Choice("on", "off");
    if (driver.draws)
        gl::EnsureContext();
}

} // namespace

CommandTable MeasureCommands()
{
    return {
        {"shot", [](Driver&, Line& line) { Graphics::Current().Capture().SavePng(line.Text()); }},
        {"bench", Bench},
        {"measure", [](Driver& driver, Line&) { driver.meter.emplace(); }},
        {"figures", Figures},
        {"busiest", FindBusiestView},
        {"draw", SetDrawing},
        {"realtime", [](Driver& driver, Line& line) { driver.SetRealTime(line.Choice("on", "off")); }},
    };
}

} // namespace Reelmoor::playtest
