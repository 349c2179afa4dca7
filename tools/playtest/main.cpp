/*
 * Runs one task from the command line: check the content, draw sheets, or play a script against
 * the game. Perform sets up memory and assets and picks the task; Play builds the runtime, starts
 * the game, feeds it the script and quits. Failures come back as false or as exceptions, and Main
 * turns both into the exit status.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/base/Failure.h"
#include "engine/device/Cores.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Assets.h"
#include "playtest/Driver.h"
#include "playtest/Options.h"
#include "playtest/Runner.h"
#include "playtest/TempFolder.h"
#include "playtest/sheets/Sheets.h"
#include "scenes/ContentCheck.h"
#include "scenes/Game.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace Reelmoor::playtest {
namespace {

bool ReportContent()
{
    const ContentReport report = CheckContent();
    for (const std::string& problem : report.Problems())
        std::cerr << problem << '\n';
    return report.IsClean();
}

bool Play(const Options& options, std::istream& script)
{
    // Declared before the runtime and the driver, so it is destroyed after them and the folder
    // outlasts the game that saves into it.
    std::optional<TempFolder> temporarySave;
    if (options.saveFolder.empty())
        temporarySave.emplace();

    // As the game does, so that its figures are the game's.
    device::ReserveCoreForGameThread();
    Runtime runtime({options.seed, options.now});
    Screen::SetSize(options.size.x, options.size.y);
    if (options.sound)
        AudioOutput::Current().Open();
    StartGame({temporarySave ? temporarySave->Path() : options.saveFolder, options.servicesFile});

    CommandTable commands = AllCommands();
    // Ends the process without quitting the game. No destructors run after _Exit, so the temporary
    // folder is removed by hand first.
    commands["kill"] = [&](Driver&, Line&) {
        temporarySave.reset();
        std::_Exit(Failures::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    Driver driver(runtime, options.seed, std::cout);
    const bool held = RunScript(driver, script, options.script.string(), std::cerr, commands);
    // The game quits even when the script did not hold, and callbacks that fail here are still
    // counted by Main.
    runtime.Quit();
    return held;
}

bool Perform(const Options& options)
{
    device::EconomiseOnMemory();
    Assets::SetRoot(options.assetsFolder);
    if (options.task == Options::Task::CheckContent)
        return ReportContent();
    if (options.task == Options::Task::DrawSheets) {
        DrawSheets(options.sheetsFolder, options.sheetsFamily);
        return true;
    }
    // A dash reads the script from standard input, so another program can send lines as it goes.
    if (options.script == "-")
        return Play(options, std::cin);
    std::ifstream script(options.script);
    // On some platforms a directory opens as a stream without an error and only fails on reading,
    // hence the separate test.
    if (!script || is_directory(options.script))
        throw std::runtime_error("cannot read " + options.script.string());
    return Play(options, script);
}

int Main(const std::vector<std::string>& arguments)
{
    constexpr int misused = 2;
    // Kept outside the try block so that the handler can tell the two cases apart: still empty
    // means the arguments were wrong, which prints the usage and returns 2; otherwise the run
    // itself failed and returns EXIT_FAILURE.
    std::optional<Options> options;
    try {
        options = ParseOptions(arguments);
        if (!Perform(*options))
            return EXIT_FAILURE;
        // While quitting, after the last line.
        if (Failures::Count() > 0)
            throw std::runtime_error("a callback failed: " + Failures::First());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n' << (options ? "" : Usage);
        return options ? EXIT_FAILURE : misused;
    }
}

} // namespace
} // namespace Reelmoor::playtest

int main(int count, char** arguments)
{
    // The first argument is the program's own name and is left out.
    return Reelmoor::playtest::Main({arguments + 1, arguments + count});
}
