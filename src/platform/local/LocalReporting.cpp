/*
 * Turns analytics, ad revenue and attribution calls into named entries of an event log. Events and
 * records are appended at once, while the two start requests answer through Replies after the
 * configured delay, or not at all under NeverAnswer. They use Answer rather than AnswerOnline, so
 * being out of reach does not make them fail.
 */
#include "platform/local/LocalReporting.h"

#include "platform/local/Replies.h"

namespace Reelmoor {

void LocalAnalytics::CheckDependencies(Callback<DependencyStatus> onChecked)
{
    Replies::Answer(start, {this, [onChecked](bool available) {
                                onChecked(available ? DependencyStatus::Available : DependencyStatus::Unavailable);
                            }});
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters)
{
    log.Append(name, parameters);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    // The property's name becomes the parameter's key, so setting "level" to "5" logs a
    // user_property entry with level = "5".
    log.Append("user_property", {{name, value}});
}

void LocalAdRevenue::TrackAdRevenue(const AdRevenueRecord& record)
{
    log.Append("ad_revenue", {{"ad_platform", record.adPlatform},
                              {"currency", record.currency},
                              {"revenue", record.revenue},
                              {"ad_unit_id", record.adUnitId},
                              {"network_name", record.networkName},
                              {"placement_id", record.placementId}});
}

void LocalAttribution::PreInitialize(const std::string& /*appKey*/)
{
    log.Append("attribution_pre_init");
}

void LocalAttribution::Initialize(const std::string& /*appKey*/, AttributionConfig config)
{
    Replies::Answer(start, {this, [this, config](bool started) {
                                // 0 stands for success and 1 for failure. The same code goes to
                                // the log first, then to onInitialized and last to onAttribution,
                                // so a failed start still reaches both callbacks.
                                const int code = started ? 0 : 1;
                                log.Append("attribution_init", {{"code", code}});
                                config.onInitialized(code);
                                config.onAttribution(code);
                            }});
}

void LocalAttribution::TrackAdImpression(const AdImpressionRecord& record)
{
    // The cast writes `rendered` as a whole number, 1 for true.
    log.Append("ad_impression", {{"ad_platform", record.adPlatform},
                                 {"mediation_platform", record.mediationPlatform},
                                 {"ad_id", record.adId},
                                 {"ad_type", record.adType},
                                 {"ecpm", record.ecpm},
                                 {"currency", record.currency},
                                 {"rendered", int(record.rendered)}});
}

} // namespace Reelmoor
