/*
 * Plays the game at random to shake out failures. Each Act draws one antic by weight, performs it
 * through the driver and lets some frames pass. Antics range from taps and keys to whole sequences
 * such as fishing or launching a boat, which give up when a control they need is not on offer. The
 * choices come from the driver's generator, so they follow its seed. A held finger or a tilted
 * stick may outlast its antic until another one, or Rest, ends it.
 */
#include "playtest/Monkey.h"

#include "engine/device/Screen.h"
#include "engine/input/TextEntry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasQueries.h"
#include "gameplay/islands/ScrollingArrow.h"
#include "playtest/Driver.h"
#include "playtest/Names.h"
#include "playtest/commands/Dismiss.h"
#include "playtest/commands/Travel.h"

#include <array>

namespace Reelmoor::playtest {
namespace {

template <class List>
auto AnyOf(Driver& driver, const List& list)
{
    // The upper bound is not drawn itself, so the index stays inside the list, which must not be
    // empty.
    return *std::next(list.begin(), driver.Chance().Int(0, int(list.size())));
}

std::optional<Vec2> Offered(std::string_view name)
{
    for (const canvas::Control& control : canvas::Controls())
        if (control.object->AnswersTo(name))
            return control.rect.Center();
    return std::nullopt;
}

bool IsPier(const SceneObject& object)
{
    return object.Name().ends_with("Pier");
}

// The small fixed zones where something happens: traders, quest givers, stations, doors.
bool IsZone(const SceneObject& object)
{
    constexpr float largestZone = 30;
    const auto* zone = object.Find<Collider>();
    // The size is the diagonal of the bounds, so a zone of 20 by 5 by 20 passes at about 28.7.
    // Triggers that belong to a rigidbody are left out, since they can move.
    return zone && zone->IsTrigger() && !object.FindInParents<Rigidbody>() &&
           length(zone->WorldBounds().Size()) < largestZone;
}

// By kind, or the many quest givers would crowd out the one boat dealer.
std::map<std::string, std::vector<SceneObject*>> PlacesOfInterest()
{
    std::map<std::string, std::vector<SceneObject*>> places;
    for (SceneObject* object : Scene::Current().Objects()) {
        // A zone is filed under the class of its last component, which serves as its kind.
        if (IsPier(*object))
            places["Pier"].push_back(object);
        else if (IsZone(*object))
            places[std::string(object->Components().back()->ClassName())].push_back(object);
    }
    if (const auto* guide = Scene::Current().Find<ScrollingArrow>(); guide && guide->target)
        places["Guide"].push_back(guide->target);
    return places;
}

} // namespace

void Monkey::Act()
{
    struct Antic {
        int weight;
        void (Monkey::*perform)();
    };
    // The weights add up to 100, the range of the ticket, so each is a percentage and one antic is
    // always chosen.
    static constexpr Antic antics[] = {
        {36, &Monkey::Tap},           {5, &Monkey::TapWithTwoFingers},
        {8, &Monkey::PressOrRelease}, {7, &Monkey::Drag},
        {7, &Monkey::PushStick},      {8, &Monkey::ReleaseStick},
        {6, &Monkey::UseKeyboard},    {1, &Monkey::LeaveTheGame},
        {10, &Monkey::BackOut},       {7, &Monkey::Visit},
        {3, &Monkey::Cast},           {2, &Monkey::Sail},
    };
    int ticket = driver.Chance().Int(0, 100);
    // A ticket of 38 becomes 2 after the first weight and -3 after the second, so two fingers tap.
    // Once negative, it stops the later antics from running too.
    for (const auto& [weight, perform] : antics)
        if (ticket >= 0 && (ticket -= weight) < 0)
            (this->*perform)();

    constexpr int longestPause = 24; // frames
    // At least one frame runs, which also lets input that was only queued, such as a tilt, take
    // effect.
    driver.RunFrames(driver.Chance().Int(1, longestPause));
}

void Monkey::Rest()
{
    ReleaseStick();
    driver.Release();
}

void Monkey::Tap()
{
    driver.Tap(SomePixel());
}

void Monkey::TapWithTwoFingers()
{
    const Vec2 first = SomePixel();
    driver.TapTogether(first, SomePixel());
}

void Monkey::PressOrRelease()
{
    driver.IsPressing() ? driver.Release() : driver.Press(SomePixel());
}

void Monkey::Drag()
{
    const Vec2 from = SomePixel();
    driver.Drag(from, driver.Chance().InsideUnitCircle() * Screen::Size().y / 2.f);
}

void Monkey::PushStick()
{
    driver.SetStick(driver.Chance().InsideUnitCircle());
}

void Monkey::ReleaseStick()
{
    driver.SetStick({});
}

void Monkey::UseKeyboard()
{
    // Besides a plain name, these try an empty and a blank one, unclosed markup with accented
    // letters, and one that overflows.
    constexpr std::array texts{"Sam", "", "   ", "<color=#ff0000>Nguyễn", "A name far too long for any label to hold"};
    if (TextEntry::Current())
        driver.Type(AnyOf(driver, texts));
    else
        driver.PressKey(driver.Chance().Int(0, 2) == 0 ? Key::Space : AnyOf(driver, EnumValues<Key>));
}

void Monkey::LeaveTheGame()
{
    // The earlier focus is put back, not simply switched on, so a game that had none stays that
    // way.
    const bool hadFocus = driver.Game().HasFocus();
    driver.Game().SetFocus(false);
    driver.RunFrames();
    driver.Game().SetFocus(hadFocus);
}

void Monkey::BackOut()
{
    if (const auto wayOut = FrontmostWayOut())
        driver.Tap(wayOut->rect.Center());
}

// Whatever the place offers is the frontmost control.
void Monkey::Visit()
{
    constexpr double promptSeconds = 0.5;
    const auto places = PlacesOfInterest();
    // Checked first, because the draws below need at least one place.
    if (places.empty() || !FindPlayer())
        return;
    ReleaseStick();
    // The inner draw picks a kind and the outer one a place of that kind, so every kind is equally
    // likely however many places it has.
    TeleportTo(driver, *AnyOf(driver, AnyOf(driver, places).second));
    driver.RunSeconds(promptSeconds);
    if (const auto controls = canvas::Controls(); !controls.empty())
        driver.Tap(controls.back().rect.Center());
}

// It loses interest anywhere between the throw and the catch.
void Monkey::Cast()
{
    constexpr int framesATap = 8, mostTaps = 50;
    if (!GoToAPier())
        return;
    // When no throw is on offer, the rod slot is tapped first, and the button is then looked for
    // again.
    if (!Offered("ThrowBait"))
        TapIfOffered("RodSlot");
    const auto button = Offered("ThrowBait");
    if (!button)
        return;
    driver.Press(*button);
    // Holds the button for a random part of a second.
    driver.RunSeconds(driver.Chance().Value());
    driver.Release();
    // May be no taps at all. Each one takes ten frames, two for the tap and eight of waiting.
    for (int taps = driver.Chance().Int(0, mostTaps); taps > 0; --taps) {
        driver.Tap(Screen::Size() / 2.f);
        driver.RunFrames(framesATap);
    }
}

void Monkey::Sail()
{
    constexpr double launchSeconds = 3, boardingSeconds = 0.5;
    if (!GoToAPier())
        return;
    if (!Offered("ThrowBoat"))
        TapIfOffered("BoatSlot");
    if (!TapIfOffered("ThrowBoat"))
        return;
    driver.RunSeconds(launchSeconds);
    if (const SceneObject* boat = FindActive("BoatController"))
        TeleportTo(driver, *boat);
    driver.RunSeconds(boardingSeconds);
    TapIfOffered("OnUseBoat");
    // The stick stays tilted after this, so the boat keeps going into the next antics.
    PushStick();
}

// Mostly a control, since a blind tap seldom meets one.
Vec2 Monkey::SomePixel()
{
    constexpr float aimed = 0.88f;
    const auto controls = canvas::Controls();
    if (controls.empty() || driver.Chance().Value() > aimed)
        return Screen::Size() * Vec2{driver.Chance().Value(), driver.Chance().Value()};
    const std::array candidates{AnyOf(driver, controls), AnyOf(driver, controls), AnyOf(driver, controls)};
    // Of three random controls, which may repeat, the one tapped least so far wins, so rarely
    // tried ones catch up. Counts go by path, so they carry over when a control is made again
    // under the same path.
    const canvas::Control leastTried =
        std::ranges::min(candidates, {}, [&](const canvas::Control& control) { return tries[control.object->Path()]; });
    ++tries[leastTried.object->Path()];
    return leastTried.rect.Center();
}

bool Monkey::GoToAPier()
{
    constexpr double landingSeconds = 0.3;
    if (!Offered("RodSlot"))
        return false;
    // A stick still tilted would walk the player off the pier after landing.
    Rest();
    TeleportTo(driver, *AnyOf(driver, PlacesOfInterest().at("Pier")));
    driver.RunSeconds(landingSeconds);
    return true;
}

bool Monkey::TapIfOffered(std::string_view name)
{
    const auto pixel = Offered(name);
    if (pixel)
        driver.Tap(*pixel);
    return pixel.has_value();
}

} // namespace Reelmoor::playtest
