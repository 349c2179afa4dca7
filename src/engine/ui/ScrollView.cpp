/*
 * Scrolls a content rectangle inside a masked view, by finger, wheel or direct jumps. All of them
 * work on one offset along the scrolling axis, which rests between 0 and Range and is stored as
 * the content's anchored position. While a finger holds the view, drags set the offset and
 * LateUpdate measures the speed; after the release, Glide carries that speed on and springs the
 * content back from beyond its ends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace Reelmoor {
namespace {

constexpr float Friction = 2.6f, SpringRate = 12, VelocitySmoothing = 20; // a second
constexpr float RestingSpeed = 8, WheelStep = 140;                        // canvas units
constexpr float Stiffness = 0.55f;

// How far the content gives when pulled past its end: ever less, and never a whole view.
float RubberBand(float pull, float view)
{
    // In a view of 1000, a pull of 200 gives about 99 and one of 1000 about 355. The view must be
    // above zero, or no pull at all would divide zero by zero.
    return std::copysign(view * (1 - view / (view + Stiffness * std::abs(pull))), pull);
}

} // namespace

float ScrollView::NormalizedPosition() const
{
    // With nothing to scroll this avoids dividing by zero. A vertical view counts from the bottom,
    // so its start is 1.
    const float travelled = Range() > 0 ? Offset() / Range() : 0;
    return along == 1 ? 1 - travelled : travelled;
}

void ScrollView::SetNormalizedPosition(float value)
{
    // Range depends on the content's size, which a stale layout has yet to update.
    LayOutContent();
    JumpTo((along == 1 ? 1 - value : value) * Range());
}

void ScrollView::ScrollTo(const RectTransform& target)
{
    LayOutContent();
    // How far the content must move to centre the target. JumpTo clamps it, so a target near an
    // end stays off centre.
    const Vec2 miss = Rectangle().LocalRect().Center() - Rectangle().ScreenToLocal(target.ScreenRect().Center());
    JumpTo(Offset() + Sign() * miss[along]);
}

void ScrollView::OnPointerDown(const PointerEvent& event)
{
    // The first finger keeps the view until it lifts; others are ignored.
    if (finger)
        return;
    finger = event.id;
    velocity = 0;
    lastOffset = Offset();
    // Remembering where the content was grabbed keeps it from jumping to the finger.
    grabbedAt = Sign() * Rectangle().ScreenToLocal(event.position)[along] - Offset();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    // The view may have been disabled since the touch began.
    if (finger != event.id || !IsEnabled())
        return;
    const float wanted = Sign() * Rectangle().ScreenToLocal(event.position)[along] - grabbedAt;
    const float within = std::clamp(wanted, 0.f, Range());
    SetOffset(within + RubberBand(wanted - within, std::max(Rectangle().Size()[along], 1.f)));
}

void ScrollView::OnPointerUp(const PointerEvent& event)
{
    if (finger == event.id)
        finger.reset();
}

bool ScrollView::OnWheel(float notches)
{
    JumpTo(Offset() - notches * WheelStep);
    // With no room to scroll, the wheel passes on to whatever is around this view.
    return Range() > 0;
}

bool ScrollView::WantsDrag(Vec2 travel) const
{
    // A travel of (5, 30) suits a vertical view; a horizontal one leaves it to its surroundings.
    // An exact diagonal is accepted.
    return Range() > 0 && std::abs(travel[along]) >= std::abs(travel[1 - along]);
}

void ScrollView::OnAttached()
{
    Widget::OnAttached();
    Object().GetOrAdd<RectMask>();
    content = Rectangle().AddChild("Content");
    if (along == 1)
        content->Stretch(anchors::TopLeft, anchors::TopRight);
    else
        content->Stretch(anchors::BottomLeft, anchors::TopLeft);
    // Stretch centres the pivot, so this comes after it. Content then grows away from the edge
    // where scrolling starts.
    content->SetPivot(anchors::TopLeft);
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::RealDelta();
    if (seconds <= 0)
        return;
    if (finger) {
        const float speed = (Offset() - std::exchange(lastOffset, Offset())) / seconds;
        // At 60 frames a second each frame takes in a third of the difference, so holding still
        // before lifting lets the speed die away.
        velocity = Lerp(velocity, speed, Clamp01(seconds * VelocitySmoothing));
    } else {
        LayOutContent();
        Glide(seconds);
    }
}

void ScrollView::Glide(float seconds)
{
    float offset = Offset() + velocity * seconds;
    const float within = std::clamp(offset, 0.f, Range()), beyond = offset - within;
    if (velocity == 0 && beyond == 0)
        return;
    // Past an end the speed dies much faster, leaving the spring to bring the content back.
    velocity *= std::exp(-seconds * (beyond == 0 ? Friction : 2 * SpringRate));
    if (std::abs(velocity) < RestingSpeed)
        velocity = 0;
    constexpr float closeEnough = 0.5f;
    // 100 units beyond the end shrink to about 30 in a tenth of a second; below half a unit it
    // snaps into place.
    offset = std::abs(beyond) < closeEnough ? within : within + beyond * std::exp(-seconds * SpringRate);
    SetOffset(offset);
}

float ScrollView::Offset() const
{
    return Sign() * content->AnchoredPosition()[along];
}

void ScrollView::SetOffset(float value)
{
    Vec2 position = content->AnchoredPosition();
    position[along] = Sign() * value;
    content->SetAnchoredPosition(position);
}

float ScrollView::Range() const
{
    // Never negative, as std::clamp needs its upper bound to be no less than its lower.
    return std::max(0.f, content->Size()[along] - Rectangle().Size()[along]);
}

void ScrollView::LayOutContent() const
{
    if (auto* layout = content->Object().Find<LayoutGroup>(); layout && layout->IsEnabled())
        layout->RebuildIfStale();
}

void ScrollView::JumpTo(float offset)
{
    // Otherwise an earlier glide would carry on from the new place.
    velocity = 0;
    SetOffset(std::clamp(offset, 0.f, Range()));
}

} // namespace Reelmoor
