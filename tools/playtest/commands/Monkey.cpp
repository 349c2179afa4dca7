/*
 * Plays at random for a given time: taps, drags, stick moves, keys, typed text and jumps to places
 * of interest, with a short random pause after each. The choices all draw on the driver's Chance.
 * A weighted table decides how often each antic comes up, and the stick and finger are let go at
 * the end.
 */
#include "engine/device/Screen.h"
#include "engine/input/TextEntry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasQueries.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/Names.h"
#include "playtest/commands/Travel.h"

#include <array>

namespace Reelmoor::playtest {
namespace {

// The index runs from 0 to one less than the size, as Int is relied on to stop short of its upper
// bound. The list must not be empty, so callers with a list that can be empty check it first.
template <class List>
auto AnyOf(Driver& driver, const List& list)
{
    return list[std::size_t(driver.Chance().Int(0, int(list.size())))];
}

// Mostly a control, since a blind tap seldom meets one.
Vec2 SomePixel(Driver& driver)
{
    constexpr float aimed = 0.85f;
    if (const auto controls = canvas::Controls(); !controls.empty() && driver.Chance().Value() < aimed)
        return AnyOf(driver, controls).rect.Center();
    return Screen::Size() * Vec2{driver.Chance().Value(), driver.Chance().Value()};
}

// Piers, and the small fixed zones where something happens: traders, quest givers, stations, doors.
bool IsPlaceOfInterest(const SceneObject& object)
{
    // Measured along the diagonal of the bounds. A zone with a Rigidbody on it or above it can
    // move, so it does not count as a place.
    constexpr float largestZone = 30;
    const auto* zone = object.Find<Collider>();
    return object.Name().ends_with("Pier") || (zone && zone->IsTrigger() && !object.FindInParents<Rigidbody>() &&
                                               length(zone->WorldBounds().Size()) < largestZone);
}

void Visit(Driver& driver)
{
    std::vector<SceneObject*> places = Scene::Current().Objects();
    std::erase_if(places, [](const SceneObject* object) { return !IsPlaceOfInterest(*object); });
    // Some scenes may have no player, and TeleportTo would throw there.
    if (!places.empty() && FindPlayer())
        TeleportTo(driver, *AnyOf(driver, places));
}

void UseKeyboard(Driver& driver)
{
    // Awkward input on purpose: nothing, only blanks, an unclosed markup tag with letters beyond
    // ASCII, and a text that is too long.
    constexpr std::array texts{"Sam", "", "   ", "<color=#ff0000>Nguyễn", "A name far too long for any label to hold"};
    if (TextEntry::Current())
        driver.Type(AnyOf(driver, texts));
    else
        driver.PressKey(driver.Chance().Int(0, 2) == 0 ? Key::Space : AnyOf(driver, EnumValues<Key>));
}

void Drag(Driver& driver)
{
    const Vec2 from = SomePixel(driver);
    // The drag reaches at most half the screen's height in any direction, 540 pixels on a screen
    // 1080 high, and may end outside the screen.
    driver.Drag(from, driver.Chance().InsideUnitCircle() * Screen::Size().y / 2.f);
}

struct Antic {
    int weight;
    void (*perform)(Driver&);
};

// The weights add up to 100, so each reads as a percentage. Centring the stick has its own entry,
// as a random push would hardly ever hit zero.
constexpr std::array Antics{
    Antic{45, [](Driver& driver) { driver.Tap(SomePixel(driver)); }},
    Antic{12, [](Driver& driver) { driver.IsPressing() ? driver.Release() : driver.Press(SomePixel(driver)); }},
    Antic{10, Drag},
    Antic{10, [](Driver& driver) { driver.SetStick(driver.Chance().InsideUnitCircle()); }},
    Antic{12, [](Driver& driver) { driver.SetStick({}); }},
    Antic{8, UseKeyboard},
    Antic{3, Visit},
};

void Monkey(Driver& driver, Line& line)
{
    // Each antic is entered once per unit of weight, so an even draw from the list is a weighted
    // draw from the table: a tap holds 45 of the 100 entries.
    std::vector<const Antic*> tickets;
    for (const Antic& antic : Antics)
        tickets.insert(tickets.end(), std::size_t(antic.weight), &antic);

    constexpr int longestPause = 24; // frames
    for (const double end = Time::RealNow() + line.Seconds(); Time::RealNow() < end;) {
        AnyOf(driver, tickets)->perform(driver);
        driver.RunFrames(driver.Chance().Int(1, longestPause));
    }
    // An antic may have left the stick pushed or a finger down, which would carry over into the
    // script's next command.
    driver.SetStick({});
    driver.Release();
}

} // namespace

CommandTable MonkeyCommands()
{
    return {{"monkey", Monkey}};
}

} // namespace Reelmoor::playtest
