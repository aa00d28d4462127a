/*
 * Parses the options, mounts the resources before the game is built, and turns a standard
 * exception into a logged message and exit code 1.
 */
#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/serial/Resources.h"

int main(int argc, char** argv)
{
    using namespace vantor;

    LaunchOptions options;
    if (const std::optional<int> exitCode = options.Parse({argv + 1, argv + argc}))
        return *exitCode;
    try {
        Resources::MountShipped();
        Game(options, Game::EDisplay::Window).Run();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
