/*
 * Places and shows the medium rectangle ad. A table maps each configured position to a point on
 * the screen and, where there is one, to an anchor of the service. Load and UpdatePosition both go
 * through ServicePosition, which prefers the anchor and otherwise computes a corner from the
 * screen size.
 */
#include "services/ads/MRECView.h"

#include "platform/IAdService.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

namespace Reelmoor {

namespace {

struct Spot {
    MRECPos position;
    Vec2 onScreen; // from the top-left, 0 to 1
    // Empty for the four places halfway between the centre and an edge, whose coordinates have to
    // be computed.
    std::optional<AdAnchor> anchor;
};

// The table is static, so the returned pointer stays valid. It has a row for every MRECPos; a new
// position needs one too, or Load creates no ad for it and UpdatePosition does not move it.
const Spot* FindSpot(MRECPos position)
{
    static const Spot spots[] = {
        {MRECPos::TopLeft, {0, 0}, AdAnchor::TopLeft},
        {MRECPos::TopCenter, {0.5f, 0}, AdAnchor::TopCenter},
        {MRECPos::TopRight, {1, 0}, AdAnchor::TopRight},
        {MRECPos::CenterLeft, {0, 0.5f}, AdAnchor::CenterLeft},
        {MRECPos::Centered, {0.5f, 0.5f}, AdAnchor::Centered},
        {MRECPos::CenterRigh, {1, 0.5f}, AdAnchor::CenterRight},
        {MRECPos::BottomLeft, {0, 1}, AdAnchor::BottomLeft},
        {MRECPos::BottomCenter, {0.5f, 1}, AdAnchor::BottomCenter},
        {MRECPos::BottomRight, {1, 1}, AdAnchor::BottomRight},
        {MRECPos::TopCenterCenter, {0.5f, 0.25f}, {}},
        {MRECPos::BottomCenterCenter, {0.5f, 0.75f}, {}},
        {MRECPos::CenterCenterLeft, {0.25f, 0.5f}, {}},
        {MRECPos::CenterCenterRigh, {0.75f, 0.5f}, {}},
    };
    const Spot* found = std::ranges::find(spots, position, &Spot::position);
    return found == std::end(spots) ? nullptr : found;
}

std::optional<AdPosition> ServicePosition(MRECPos position)
{
    const Spot* spot = FindSpot(position);
    if (!spot)
        return std::nullopt;
    if (spot->anchor)
        return *spot->anchor;
    return MediationAdsModuleExtensions::GetPositionBannerExtra(position, MRECSize.x, MRECSize.y);
}

} // namespace

Vec2 MediationAdsModuleExtensions::GetPositionBannerExtra(MRECPos mrecPos, float width, float height)
{
    const Spot* spot = FindSpot(mrecPos);
    if (!spot)
        return {};
    const IAdService& service = Service<IAdService>();
    // Dividing by the density turns pixels into density-independent units: 1080 by 1920 pixels at
    // density 3 give 360 by 640.
    const Vec2 screen = service.ScreenPixels() / service.ScreenDensity();
    // An ad at an edge lies flush with it; one between the edges is centred on its spot.
    const Vec2 pivot = spot->anchor ? spot->onScreen : Vec2(0.5f);
    // The pivot is the point of the ad that lands on the spot. On a 360 by 640 screen, a 300 by
    // 250 ad at TopCenterCenter starts at (180 - 150, 160 - 125) = (30, 35). At BottomRight the
    // pivot is (1, 1), which gives (60, 390) and keeps the whole ad on screen.
    return screen * spot->onScreen - Vec2(width, height) * pivot;
}

MRECView::MRECView(AdManager& adManager, std::string ID) : adManager(adManager), adUnit(std::move(ID))
{
    Load();
}

void MRECView::Load()
{
    // IsAdsLoaded is always false for this format, so every LoadAd after the first ends up here
    // again. The work below must bear repeating, hence the `subscribed` flag.
    if (!adManager->adsConfig.shouldShowMREC || adUnit.empty())
        return;
    Log::Info("Load_MREC");
    if (const auto position = ServicePosition(adManager->adsConfig.mrecPosition))
        Service<IAdService>().Create(AdsType::MREC, adUnit, *position);
    if (!std::exchange(subscribed, true))
        Service<IAdService>().Subscribe(AdsType::MREC, {this, &MRECView::OnAdEvent});
    TrackingManager::TrackEvent("AdsMREC_CallLoad");
}

// The callback is never run; only the placement is used, for analytics.
void MRECView::Show(Action /*callback*/, const std::string& placement)
{
    if (!adManager->adsConfig.shouldShowMREC)
        return;
    Log::Info("Show_MREC");
    Service<IAdService>().SetShown(AdsType::MREC, true);
    TrackingManager::TrackEvent("AdsMREC_CallShow", "placement", placement);
}

void MRECView::Hide()
{
    if (adManager->adsConfig.shouldShowMREC)
        Service<IAdService>().SetShown(AdsType::MREC, false);
}

void MRECView::UpdatePosition()
{
    if (const auto position = ServicePosition(adManager->adsConfig.mrecPosition))
        Service<IAdService>().Move(AdsType::MREC, *position);
}

void MRECView::OnAdEvent(AdEvent event, const AdInfo& info)
{
    if (event == AdEvent::Loaded)
        Log::Info("Load MREC Success");
    else if (event == AdEvent::RevenuePaid)
        adManager->OnAdRevenuePaidEvent(adUnit, info, AdsType::MREC);
}

} // namespace Reelmoor
