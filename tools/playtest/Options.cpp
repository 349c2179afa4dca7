/*
 * Turns the command-line words into Options in one pass, with each option that needs a value
 * taking the word after it. The one word that is not an option is held back until the loop ends,
 * because only then is the task known and with it whether the word is a script or a family. Every
 * mistake leaves as std::invalid_argument.
 */
#include "playtest/Options.h"

#include "engine/device/Application.h"
#include "engine/time/Time.h"
#include "playtest/Script.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Reelmoor::playtest {
namespace {

template <class T>
T Require(const std::optional<T>& value, std::string_view option, std::string_view wanted)
{
    if (!value)
        throw std::invalid_argument(fmt::format("{} takes {}", option, wanted));
    return *value;
}

} // namespace

// A const at namespace scope is private to its file by default; the extern declaration in the
// header is what lets other files link to this one.
const char* const Usage = R"(usage: playtest [--save-dir DIR] [--assets DIR] [--services FILE] [--seed N] [--size WxH]
                [--now 2026-03-09T10:00:00] [--sound] SCRIPT        ("-" reads standard input)
       playtest [--assets DIR] --check-content
       playtest --sheets DIR [FAMILY]
)";

Options ParseOptions(std::span<const std::string> arguments)
{
    Options options;
    std::string operand;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& word = *next++;
        // Advances the loop's own iterator, so the value is not read again as an option. Call it
        // once per option.
        const auto value = [&]() -> const std::string& {
            if (next == arguments.end())
                throw std::invalid_argument(word + " needs a value");
            return *next++;
        };
        if (word == "--save-dir") {
            options.saveFolder = value();
        } else if (word == "--assets") {
            options.assetsFolder = value();
        } else if (word == "--services") {
            options.servicesFile = value();
        } else if (word == "--seed") {
            options.seed = Require(ParseNumber<std::uint64_t>(value()), word, "a whole number");
        } else if (word == "--size") {
            options.size = Require(ParseScreenSize(value()), word, "a size like 1280x720");
        } else if (word == "--now") {
            const LocalTime time = Require(ParseDateTime(value()), word, "a time like 2026-03-09T10:00:00");
            // The digits are taken as UTC with no time zone applied, so 10:00:00 means the same
            // instant on every machine.
            options.now = UtcTime(time.time_since_epoch());
        } else if (word == "--sound") {
            options.sound = true;
        } else if (word == "--check-content") {
            options.task = Options::Task::CheckContent;
        } else if (word == "--sheets") {
            options.task = Options::Task::DrawSheets;
            options.sheetsFolder = value();
        } else if (word.starts_with("--") || !operand.empty()) {
            throw std::invalid_argument("unexpected argument " + word);
        } else {
            operand = word;
        }
    }
    if (options.task == Options::Task::DrawSheets)
        options.sheetsFamily = operand;
    else
        options.script = operand;
    // Both sides are true when a script is due but absent, and both false when --check-content
    // comes with an operand. A sheets family is not stored as a script, so it passes.
    if ((options.task == Options::Task::RunScript) == options.script.empty())
        throw std::invalid_argument("give one of a script, --check-content and --sheets");
    return options;
}

} // namespace Reelmoor::playtest
