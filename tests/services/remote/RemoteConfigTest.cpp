/*
 * Checks how remote values are settled at the start: fetched ones replace the defaults, and the
 * defaults stand when the fetch fails or is switched off. One test runs the whole cycle under
 * different service outcomes, and the other two look at the default list alone, first as it is
 * parsed and then as it is rejected when a settings file is loaded.
 */
#include "services/remote/RemoteConfigManager.h"
#include "support/ServicesTest.h"

namespace Reelmoor {

namespace {

using enum RemoteConfigType;
using RemoteConfigTest = ServicesTest;

TEST_F(RemoteConfigTest, TheCycleEndsWithFetchedValuesOrTheDefaults)
{
    const struct {
        bool fetches;
        Outcome analytics, fetch;
        // Compared with isFetchSuccess, which turns true when the cycle ends, even if the fetch
        // failed or was switched off.
        bool ends;
        // 90 is the fetched value and 60 the default. 0 is what GetInt returns when analytics
        // failed and the parameter can't be found.
        int capping;
        const char* line;
    } cases[] = {
        {true, Outcome::Succeed, Outcome::Succeed, true, 90, "RemoteConfig Fetched True"},
        {true, Outcome::Succeed, Outcome::Fail, true, 60, "RemoteConfig Fetched False"},
        {true, Outcome::Succeed, Outcome::NeverAnswer, false, 60, "RemoteConfig configured and ready!"},
        {false, Outcome::Succeed, Outcome::Succeed, true, 60, "Analytics client initialised"},
        {true, Outcome::Fail, Outcome::Succeed, false, 0, "REMOTE CONFIG : cannot find parameter : inter_capping"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line);
        Restart();
        logLines.clear();
        settings.remoteConfigData.isGetRemoteConfig = row.fetches;
        settings.local.analytics.outcome = row.analytics;
        settings.local.remote.fetch.outcome = row.fetch;
        StartServices();
        EXPECT_EQ(RemoteConfigManager::Instance()->isFetchSuccess, row.ends);
        EXPECT_EQ(RemoteConfigManager::Instance()->GetInt("inter_capping"), row.capping);
        EXPECT_EQ(Logged(row.line), 1);
    }
}

TEST_F(RemoteConfigTest, DefaultsAreTrimmedAndThoseThatDoNotParseAreLeftOut)
{
    // "d" is above 2147483647, the largest 32-bit int, and "e" isn't a whole number, so neither
    // reaches the dictionary. Spaces and letter case don't matter for the others.
    RemoteConfigData data{.RemoteConfigList = {{"a", BOOL, "TRUE "},
                                               {"b", INT, "+12"},
                                               {"c", STRING, " x "},
                                               {"d", INT, "3000000000"},
                                               {"e", INT, "1.5"}}};
    data.SetDefaultValue();
    EXPECT_EQ(data.RemoteConfigDict, (std::map<std::string, RemoteValue>{{"a", true}, {"b", 12}, {"c", "x"}}));
    // The list entry is rewritten too, so its text matches the value that was read.
    EXPECT_EQ(data.RemoteConfigList[0].value, "True");
}

TEST_F(RemoteConfigTest, ABadListStopsTheStartAndNamesItsFileAndEntry)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"key": " ", "type": "INT", "defaultValue": "1"})", "element 1 : name or default value MUST NOT EMPTY"},
        {R"({"key": "b", "type": "BOOL", "defaultValue": "1"})", "element 1 : default value IS INVALID"},
        {R"({"key": "a", "type": "INT", "defaultValue": "1"})", "element 1 : Key is already existed"},
    };
    const auto file = folder.Path() / "changes.json";
    for (const auto& [entry, problem] : cases) {
        // The first entry is valid, so the fault is reported for element 1, counting from 0. It
        // also supplies the key "a" that the last case repeats.
        std::ofstream(file) << R"({"remoteConfigData": {"RemoteConfigList": [{"key": "a", "defaultValue": "true"},)"
                            << entry << "]}}";
        try {
            ServiceSettings::Load(file);
            // Reached only if loading didn't throw, which would mean the bad entry was accepted.
            ADD_FAILURE() << "accepted " << entry;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.what(), file.string() + ": remoteConfigData.RemoteConfigList: " + problem);
        }
    }
}

} // namespace

} // namespace Reelmoor
