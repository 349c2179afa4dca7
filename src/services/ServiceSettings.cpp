/*
 * Builds the settings from the shipped JSON file, then reads an optional second file over the same
 * object, so entries it leaves out keep their earlier values.
 */
#include "services/ServiceSettings.h"

#include "engine/storage/Assets.h"
#include "engine/storage/Record.h"

namespace Reelmoor {

namespace {

void Apply(const JsonNode& file, ServiceSettings& settings)
{
    ReadInto(file, settings);
    // Checked after each file, so a bad list is reported against the file that was just read.
    if (std::string problem;
        !RemoteConfigData::IsValidRemoteConfigList(settings.remoteConfigData.RemoteConfigList, problem))
        file["remoteConfigData"]["RemoteConfigList"].Fail(problem);
}

} // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& changes)
{
    ServiceSettings settings;
    Apply(Assets::ReadJson("services.json"), settings);
    if (!changes.empty())
        Apply(JsonNode::Parse(ReadFile(changes), changes.string()), settings);
    return settings;
}

} // namespace Reelmoor
