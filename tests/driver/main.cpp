/*
 * Plays one script against the game and turns the outcome into the exit code. main picks a scratch
 * folder, hands it to Drive and removes it at the end. Drive settles the options, seeds the game's
 * chance, builds the Driver and runs the script through it. An exception is printed to standard
 * error and leaves the code at 1.
 */
#include "driver/Driver.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/serial/Files.h"
#include "engine/serial/Resources.h"
#include "platform/storage/Settings.h"

#include <filesystem>

namespace vantor {
namespace {

/// A first line "#! --size 1024x768" gives a script's own options.
std::vector<std::string> OptionsIn(const std::string& script)
{
    std::vector<std::string> options;
    const std::string first = Split(script, '\n')[0];
    if (Words words(first); words.Skip("#!"))
        while (!words.IsEmpty())
            options.push_back(words.Next());
    return options;
}

int Drive(const std::vector<std::string>& arguments, const std::string& scratchFolder)
{
    std::string file, seed = "1", start = "2030-01-07T12:00", language = "en", log = "Error";
    std::vector<LaunchOptions::Extra> extras{
        {"--seed", "The seed of the game's chance", &seed},
        {"--start", "The device's clock at the start", &start},
        {"--language", "The device's language, as a two-letter code", &language},
        {"--log", "The least level to print: Info, Warning or Error", &log},
        {"script", "The file to play; - reads standard input", &file},
    };
    LaunchOptions options{.dataDir = scratchFolder};
    if (const auto exitCode = options.Parse(arguments, extras))
        return *exitCode;
    const std::optional<std::string> script = ReadFile(file == "-" ? "/dev/stdin" : file);
    if (!script)
        Fail("Cannot read {}", file);

    // The command line has the last word.
    extras.pop_back();
    // The script entry, last in the list, is gone for this pass, so a script's first line cannot
    // name another script.
    if (const auto exitCode = options.Parse(OptionsIn(*script), extras))
        return *exitCode;
    extras.push_back({"script", "", &file});
    // The second pass over the same arguments overwrites what the script's line has set. Their
    // exit code was already looked at above.
    options.Parse(arguments, extras);
    // Both values are dereferenced below, so they must parse here.
    if (!ParseLong(seed) || !DateTime::Parse(start))
        Fail("--seed takes a whole number, and --start a date such as 2030-01-07T12:00");

    Log::PrintFrom(log == "Info" ? ELogLevel::Info : log == "Warning" ? ELogLevel::Warning : ELogLevel::Error);
    Resources::MountShipped();
    Random::Seed(*ParseLong(seed));
    Driver driver(options, *DateTime::Parse(start));
    Settings::Apply(Json::Object({{"language", language}}));
    driver.RunScript(file, *script);
    driver.game.Stop();
    driver.CheckLog();
    return 0;
}

} // namespace
} // namespace vantor

int main(int argc, char** argv)
{
    const auto scratchFolder = std::filesystem::temp_directory_path() / ("vantor-" + vantor::Random::NewGuid());
    int exitCode = 1;
    try {
        exitCode = vantor::Drive({argv + 1, argv + argc}, scratchFolder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    // Drive has returned or thrown by now, so its Driver is destroyed before the folder goes.
    std::filesystem::remove_all(scratchFolder);
    return exitCode;
}
