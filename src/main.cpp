/*
 * Turns the command line into Arguments and either prints the usage or brings the game up and runs
 * it until the application ends. A bad option and a failed start take the same way out: an
 * exception that main prints to stderr before it returns a failure code.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/base/Failure.h"
#include "engine/device/Application.h"
#include "engine/device/Cores.h"
#include "engine/device/Device.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Assets.h"
#include "scenes/Game.h"

#include <fmt/format.h>

#include <random>
#include <span>

namespace Reelmoor {
namespace {

constexpr std::string_view Usage = R"(Usage: reelmoor [OPTION]...

  --save-dir DIR    keep the save in DIR instead of the per-user folder
  --assets DIR      read the game's content from DIR
  --services FILE   set up ads, analytics and remote values from FILE
  --size WxH        open the window at this size (1280x720)
  --help            show this
)";

struct Arguments {
    std::filesystem::path saveFolder, assetsFolder, servicesFile; // empty for the defaults
    WindowSettings window{.title = "Reelmoor", .icon = "icons/app.svg"};
    bool help = false;
};

glm::ivec2 ParseSize(std::string_view text)
{
    if (const auto size = ParseScreenSize(text))
        return *size;
    throw StartupError(fmt::format("--size wants a window size such as 1280x720, not \"{}\"", text));
}

// Word 0 is the program's name, so reading starts at 1. An option given twice keeps its last
// value. Reading goes on after --help, so a bad word behind it is still an error.
Arguments Parse(std::span<char*> words)
{
    Arguments arguments;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view option = words[i];
        // Moves the loop's own index on, so that the value is not read as an option next. With
        // "--size" as the last word, the index reaches the end and this throws.
        const auto value = [&] {
            if (++i == words.size())
                throw StartupError(fmt::format("{} needs a value; see --help", option));
            return words[i];
        };
        if (option == "--save-dir")
            arguments.saveFolder = value();
        else if (option == "--assets")
            arguments.assetsFolder = value();
        else if (option == "--services")
            arguments.servicesFile = value();
        else if (option == "--size")
            arguments.window.size = ParseSize(value());
        else if (option == "--help" || option == "-h")
            arguments.help = true;
        else
            throw StartupError(fmt::format("unknown option \"{}\"; see --help", option));
    }
    return arguments;
}

void Play(const Arguments& arguments)
{
    device::EconomiseOnMemory();
    Assets::SetRoot(arguments.assetsFolder);
    // The application holds on to work that needs the runtime, so the runtime is made first and,
    // as a local, destroyed last.
    Runtime runtime({.seed = std::random_device()()});
    Application application(runtime, arguments.window);
    device::ReserveCoreForGameThread();
    AudioOutput::Current().Open();
    // Only the save folder gets its default here; an empty services file is passed on as it is.
    StartGame({arguments.saveFolder.empty() ? device::SaveFolder() : arguments.saveFolder, arguments.servicesFile});
    application.Run();
}

} // namespace
} // namespace Reelmoor

int main(int argc, char** argv)
{
    using namespace Reelmoor;
    try {
        const Arguments arguments = Parse({argv, std::size_t(argc)});
        if (arguments.help)
            fmt::print("{}", Usage);
        else
            Play(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "reelmoor: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
