/*
 * Runs the services on local implementations that keep their files in a temporary folder, then
 * reads the analytics back from the log there. Settings are handed over in StartServices, so a
 * test changes them before that call.
 */
#pragma once

#include "engine/storage/Assets.h"
#include "platform/local/LocalServices.h"
#include "services/ServiceObjects.h"
#include "services/ServiceSettings.h"
#include "support/EngineTest.h"

#include <fstream>

namespace Reelmoor {

// A running game with the shipped service settings. Change `settings`, then call StartServices.
class ServicesTest : public EngineTest {
protected:
    using Names = std::vector<std::string>;

    void StartServices()
    {
        // The implementations are installed before the objects that use them become active.
        InstallLocalServices(settings.local, folder.Path());
        AddServiceObjects(settings).SetActive(true);
        RunSeconds(0.5);
    }

    // The analytics events so far whose names start with `prefix`.
    std::vector<JsonNode> Events(std::string_view prefix = {}) const
    {
        // The log is read afresh on each call, one JSON object a line. A log that does not exist
        // yet gives an empty list, and an empty prefix matches every event.
        std::vector<JsonNode> events;
        std::ifstream log(folder.Path() / "analytics.jsonl");
        for (std::string line; std::getline(log, line);)
            if (JsonNode event = JsonNode::Parse(line, "analytics.jsonl");
                event["event"].AsString().starts_with(prefix))
                events.push_back(event);
        return events;
    }

    Names EventNames(std::string_view prefix = {}) const
    {
        Names names;
        for (const JsonNode& event : Events(prefix))
            names.push_back(event["event"].AsString());
        return names;
    }

    TempFolder folder;
    ServiceSettings settings = ServiceSettings::Load();
};

} // namespace Reelmoor
