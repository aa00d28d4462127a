/*
 * Reads the command line into the launch options with CLI11. Options are bound straight to the
 * fields, except the size, which is checked on its way in, and a parse error becomes an exit code
 * for the caller.
 */
#include "app/LaunchOptions.h"

#include "engine/base/Strings.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace vantor {
namespace {

// Anything but two parts, or a part that is not a number, counts as 0, which the lower limit then
// rejects. So "1280" and "ax720" fail with the same message as "100x720".
int ParseSide(const std::vector<std::string>& sides, std::size_t index)
{
    const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (pixels < 200 || pixels > 8192)
        throw CLI::ValidationError("--size", "\"" + Join(sides, "x") + "\" is not a size such as 1280x720");
    return pixels;
}

} // namespace

std::optional<int> LaunchOptions::Parse(std::vector<std::string> arguments, const std::vector<Extra>& extras)
{
    const auto readSize = [this](const std::string& size) {
        width = ParseSide(Split(size, 'x'), 0);
        height = ParseSide(Split(size, 'x'), 1);
    };

    CLI::App parser("Vantor, an idle game of cities and celebrities");
    parser.add_option("--data-dir", dataDir, "The folder for the save and everything else that is kept");
    parser.add_option("--settings", settingsFile, "A JSON file of settings to change");
    parser.add_option_function<std::string>("--size", readSize, "The window's size, as in 1280x720");
    parser.add_flag("--developer", developer, "Switch the cheat console on");
    parser.add_flag("--editor", editor, "Open the editors instead of the game");
    // A name without a leading dash is positional in CLI11, and only those are required.
    for (const Extra& extra : extras)
        parser.add_option(extra.name, *extra.value, extra.help)->required(!extra.name.starts_with('-'));

    try {
        // CLI11 takes its vector of arguments from the back, so they must be handed over in
        // reverse.
        std::ranges::reverse(arguments);
        parser.parse(arguments);
    } catch (const CLI::ParseError& error) {
        // Prints the help or the message; the code is zero for help.
        return parser.exit(error);
    }
    return std::nullopt;
}

} // namespace vantor
