/*
 * Keeps one view per ad format and routes the facade's requests to it. Init picks the platform's
 * unit ids and starts the service, whose answer loads the app-open ad. Other formats get a view
 * through LoadAd, and the views themselves do the loading and showing. A null from GetAdView means
 * the format has no view yet, and the callers skip it.
 */
#include "services/ads/MediationAdsModule.h"

#include "platform/IAdService.h"
#include "services/ads/AdManager.h"
#include "services/ads/BannerView.h"
#include "services/ads/FullScreenViews.h"
#include "services/ads/MRECView.h"

namespace Reelmoor {

namespace {

#ifdef __ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__
// The compiler defines the macro when it builds for iOS. Every other target, desktop builds
// included, takes the Android ids.
constexpr bool isIPhone = true;
#else
constexpr bool isIPhone = false;
#endif

} // namespace

void MediationAdsModule::Init(AdManager& manager, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds,
                              const std::vector<std::string>& others)
{
    // The manager and the ids must be in place before the service starts, because OnServiceStarted
    // uses both.
    adManger = manager;
    adsUnitIds = isIPhone ? iosUnitIds : androidUnitIds;
    Service<IAdService>().Initialize(others.empty() ? "" : others.front(),
                                     {this, &MediationAdsModule::OnServiceStarted});
}

void MediationAdsModule::OnServiceStarted()
{
    if (adManger->adsConfig.isTestAds)
        Service<IAdService>().OpenTestScreen();
    LoadAd(AdsType::AppOpen);
}

IAdsView* MediationAdsModule::GetAdView(AdsType type) const
{
    const auto found = adsViews.find(type);
    return found == adsViews.end() ? nullptr : found->second.get();
}

std::unique_ptr<IAdsView> MediationAdsModule::CreateView(AdsType type, const std::string& unitId) const
{
    switch (type) {
    case AdsType::Banner: return std::make_unique<BannerView>(*adManger, unitId);
    case AdsType::Interstitial: return std::make_unique<InterstitialView>(*adManger, unitId);
    case AdsType::Rewarded: return std::make_unique<RewardView>(*adManger, unitId);
    case AdsType::AppOpen: return std::make_unique<AOAView>(*adManger, unitId);
    case AdsType::MREC: return std::make_unique<MRECView>(*adManger, unitId);
    }
    // Reached when a type has no case above. The null is stored like a view, and GetAdView then
    // returns it as if there were no entry.
    return nullptr;
}

void MediationAdsModule::LoadAd(AdsType type)
{
    // The first call for a format creates its view, and later calls load again only if the view
    // has no ad. For the banner, IsAdsLoaded stays true after the first success; for the medium
    // rectangle it is always false, so that one is loaded again on each call.
    if (IAdsView* view = GetAdView(type)) {
        if (view->IsAdsLoaded()) {
            Log::Info("AdView Has+{}", type);
        } else {
            view->Load();
            Log::Info("AdView Null: Start Load Asd +{}", type);
        }
    } else if (const auto unitId = adsUnitIds.find(type); unitId != adsUnitIds.end()) {
        // Creating the view is enough to start loading, since the view constructors call Load. The
        // right-hand side is evaluated first, so GetAdView still returns null for this type while
        // the constructor runs.
        adsViews[type] = CreateView(type, unitId->second);
    } else {
        Log::Error("No ad unit id for {}", type);
    }
}

void MediationAdsModule::Update()
{
    // The banner and the medium rectangle are left out because their CheckLoad does nothing. A
    // format that was never passed to LoadAd is not created here either.
    for (const AdsType type : {AdsType::AppOpen, AdsType::Interstitial, AdsType::Rewarded})
        if (IAdsView* view = GetAdView(type))
            view->CheckLoad();
}

void MediationAdsModule::UpdateBannerPosition()
{
    if (IAdsView* view = GetAdView(AdsType::Banner))
        view->UpdatePosition();
}

void MediationAdsModule::UpdateMRECPosition()
{
    if (IAdsView* view = GetAdView(AdsType::MREC))
        view->UpdatePosition();
}

bool MediationAdsModule::IsLoaded(AdsType type) const
{
    const IAdsView* view = GetAdView(type);
    return view && view->IsAdsLoaded();
}

void MediationAdsModule::ShowAds(AdsType type, Action onCallBack, const std::string& placement)
{
    // Without a view, the callback is dropped and never run, so a caller that has to continue must
    // not rely on it alone.
    if (IAdsView* view = GetAdView(type))
        view->Show(std::move(onCallBack), placement);
}

void MediationAdsModule::ShowReplace(AdsType type, Action onCallBack, const std::string& placement)
{
    if (IAdsView* view = GetAdView(type))
        view->ShowReplace(std::move(onCallBack), placement);
}

void MediationAdsModule::Hide(AdsType type)
{
    if (IAdsView* view = GetAdView(type))
        view->Hide();
}

} // namespace Reelmoor
