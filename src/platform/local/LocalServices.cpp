/*
 * Builds the local services from their parts of the settings and installs each under the interface
 * it implements. The two event logs are made first because the reporting services take copies of
 * them.
 */
#include "platform/local/LocalServices.h"

#include "platform/Reachability.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalRemoteValues.h"
#include "platform/local/LocalReporting.h"
#include "platform/local/LocalStore.h"

namespace Reelmoor {

void InstallLocalServices(const LocalSettings& settings, const std::filesystem::path& logFolder)
{
    const EventLog analytics(logFolder, "analytics.jsonl", settings.logBytes);
    // Shared by secondary analytics, ad revenue and attribution, whose entries therefore go to one
    // file and are told apart by their names.
    const EventLog attribution(logFolder, "attribution.jsonl", settings.logBytes);

    Reachability::Report(settings.reachable);
    Runtime::Install<IAdService>(std::make_unique<LocalAds>(settings.ads));
    Runtime::Install<IAnalyticsService>(std::make_unique<LocalAnalytics>(settings.analytics, analytics));
    Runtime::Install<ISecondaryAnalyticsService>(std::make_unique<LocalSecondaryAnalytics>(attribution));
    Runtime::Install<IAdRevenueService>(std::make_unique<LocalAdRevenue>(attribution));
    Runtime::Install<IAttributionService>(std::make_unique<LocalAttribution>(settings.attribution, attribution));
    Runtime::Install<IRemoteValueService>(std::make_unique<LocalRemoteValues>(settings.remote));
    // Both arguments are ReplyStyles, so swapping them would still compile: preparation comes
    // first, launch second.
    Runtime::Install<IStoreService>(std::make_unique<LocalStore>(settings.reviewPreparation, settings.reviewLaunch));
}

} // namespace Reelmoor
