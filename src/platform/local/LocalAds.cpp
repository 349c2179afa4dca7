/*
 * Acts out an ad service within the game: settings decide how loading ends, how long an ad lasts
 * and what it earns, and the cards, where installed, draw it. Each format has a slot with its
 * unit, look, listeners and state. Full-screen ads go from Load through ShowFullScreen to a
 * countdown in Run, and end in CloseFullScreen. Placed ads go through RefreshPlaced after every
 * change. Events reach the listeners through Report, which posts them instead of calling directly.
 */
#include "platform/local/LocalAds.h"

#include "engine/time/Time.h"
#include "platform/local/Replies.h"

namespace Reelmoor {

namespace {

IServiceCards* Cards()
{
    return Runtime::Find<IServiceCards>();
}

} // namespace

void LocalAds::Initialize(const std::string& /*sdkKey*/, Action onInitialized)
{
    // When the start is set to fail, the caller hears nothing at all.
    Replies::Answer(settings.start, {this, [onInitialized](bool started) {
                                         if (started)
                                             onInitialized();
                                     }});
}

void LocalAds::OpenTestScreen()
{
    if (Cards())
        Cards()->ShowNotice("Ad test", fmt::format("Ads last {} s. Loading takes {} s and is set to {}.",
                                                   settings.adSeconds, settings.load.seconds, settings.load.outcome));
}

void LocalAds::Subscribe(AdsType format, Callback<AdEvent, const AdInfo&> listener)
{
    slots[format].listeners.Add(std::move(listener));
}

void LocalAds::Load(AdsType format, const std::string& unitId)
{
    slots[format].unitId = unitId;
    Replies::AnswerOnline(settings.load, {this, [this, format](bool answered) {
                                              const bool filled =
                                                  answered && std::ranges::count(settings.withoutFill, format) == 0;
                                              // A failed load does not take away an ad that is
                                              // already there: true stays true, although
                                              // LoadFailed is still reported.
                                              slots[format].loaded |= filled;
                                              Report(format, filled ? AdEvent::Loaded : AdEvent::LoadFailed);
                                              // A banner that was asked for before it had loaded
                                              // appears at this point.
                                              RefreshPlaced(format);
                                          }});
}

bool LocalAds::IsReady(AdsType format) const
{
    // Looks the slot up without creating one, which indexing the map would do.
    const auto slot = slots.find(format);
    return slot != slots.end() && slot->second.loaded;
}

void LocalAds::ShowFullScreen(AdsType format, const std::string& /*placement*/)
{
    // The loaded mark is cleared before the other checks, so a show that is refused because
    // another ad is playing, or because failure is set, uses the ad up too.
    if (!std::exchange(slots[format].loaded, false) || playing || settings.failToDisplay) {
        Report(format, AdEvent::DisplayFailed);
        return;
    }
    playing = format;
    secondsLeft = settings.adSeconds;
    // Stays set until CloseFullScreen clears it, so every end of an ad has to go through there.
    // Run counts in real time for the same reason.
    Time::Source().suspended = true;
    if (Cards()) {
        Cards()->ShowFullScreenAd(format, {this, [this] { CloseFullScreen(false); }}, ClickReporter(format));
        Cards()->SetCountdown(secondsLeft, settings.adSeconds);
    }
    Report(format, AdEvent::Displayed);
    Report(format, AdEvent::RevenuePaid);
}

void LocalAds::Run(Phase phase)
{
    if (phase != Phase::Services || !playing || Runtime::Current().IsPaused())
        return;
    secondsLeft -= Time::RealDelta();
    if (secondsLeft <= 0)
        CloseFullScreen(true);
    else if (Cards())
        Cards()->SetCountdown(secondsLeft, settings.adSeconds);
}

void LocalAds::CloseFullScreen(bool watchedToEnd)
{
    // Taking the format out first makes a second call return early, so Hidden is reported once per
    // ad.
    const std::optional<AdsType> format = std::exchange(playing, std::nullopt);
    if (!format)
        return;
    Time::Source().suspended = false;
    if (Cards())
        Cards()->HideFullScreenAd();
    // The reward is posted ahead of Hidden, and only when the countdown ran out; closing the card
    // early earns none.
    if (watchedToEnd && format == AdsType::Rewarded)
        Report(*format, AdEvent::RewardReceived);
    Report(*format, AdEvent::Hidden);
}

void LocalAds::Create(AdsType format, const std::string& unitId, AdPosition position)
{
    // The position is stored before loading begins, so the ad has its place once it is filled. It
    // stays hidden until SetShown.
    Move(format, position);
    Load(format, unitId);
}

void LocalAds::Move(AdsType format, AdPosition position)
{
    slots[format].look.position = position;
    RefreshPlaced(format);
}

void LocalAds::SetShown(AdsType format, bool shown)
{
    slots[format].wanted = shown;
    RefreshPlaced(format);
}

void LocalAds::SetBannerExtraParameter(const std::string& name, const std::string& value)
{
    if (name == "adaptive_banner")
        slots[AdsType::Banner].look.adaptive = value == "true";
    RefreshPlaced(AdsType::Banner);
}

void LocalAds::SetBannerBackground(Color color)
{
    slots[AdsType::Banner].look.background = color;
    RefreshPlaced(AdsType::Banner);
}

void LocalAds::RefreshPlaced(AdsType format)
{
    Slot& slot = slots[format];
    // Revenue is reported on the change from hidden to shown, with or without cards. If a wanted
    // banner finishes loading, the old value is false and the new one true, so it pays once; a
    // later Move finds both true and only redraws it.
    const bool wasOnScreen = std::exchange(slot.onScreen, slot.wanted && slot.loaded);
    if (slot.onScreen && !wasOnScreen)
        Report(format, AdEvent::RevenuePaid);
    if (!Cards())
        return;
    if (slot.onScreen)
        Cards()->ShowPlacedAd(format, slot.look, ClickReporter(format));
    else if (wasOnScreen)
        Cards()->HidePlacedAd(format);
}

Vec2 LocalAds::ScreenPixels() const
{
    return Cards() ? Cards()->ScreenPixels() : Vec2(1920, 1080);
}

void LocalAds::Report(AdsType format, AdEvent event)
{
    // The record is filled in now and copied into the posted call, so it keeps this unit even if
    // another Load changes the slot before delivery. The listeners are looked up at delivery.
    const AdInfo info{settings.revenue, PlatformName(), slots[format].unitId, std::string(EnumName(format)),
                      "house_card"};
    Replies::Post({this, [=, this] { slots[format].listeners(event, info); }});
}

Action LocalAds::ClickReporter(AdsType format)
{
    return {this, [this, format] { Report(format, AdEvent::Clicked); }};
}

} // namespace Reelmoor
