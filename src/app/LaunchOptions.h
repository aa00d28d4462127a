#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantor {

/// What the command line says.
struct LaunchOptions {
    std::string dataDir;
    std::string settingsFile;
    int width = 1280;
    int height = 720;
    bool developer = false;
    bool editor = false;

    /// A further option, or with a name that has no dashes a required argument, of a program built on the game.
    struct Extra {
        std::string name;
        std::string help;
        std::string* value;
    };

    /// Gives the exit code when the program should end at once: after the help, or a message about a bad option.
    std::optional<int> Parse(std::vector<std::string> arguments, const std::vector<Extra>& extras = {});
};

} // namespace vantor
