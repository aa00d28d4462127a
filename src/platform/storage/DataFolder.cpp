/*
 * Resolves names against one folder, which Open sets once it has proved usable. Open has to come
 * first: the functions that take a name go through PathOf, which throws without it.
 */
#include "platform/storage/DataFolder.h"

#include "engine/serial/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace vantor::DataFolder {
namespace {

namespace fs = std::filesystem;

std::string location;

} // namespace

std::string DefaultLocation()
{
    // The XDG rules have relative paths ignored, so only a value that starts with a slash counts.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return fmt::format("{}/vantor", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/vantor", home ? home : ".");
}

void Open(const std::string& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    // Creating files in a folder takes both the right to write and the right to search it.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder, error.message()));
    // Made absolute so that a later change of the working directory does not move the data.
    location = fs::absolute(folder);
}

std::string PathOf(std::string_view name)
{
    if (location.empty())
        throw std::logic_error("The data folder has not been opened");
    // "a.json" and "/a.json" name the same file.
    return fmt::format("{}{}{}", location, name.starts_with('/') ? "" : "/", name);
}

bool Exists(std::string_view name)
{
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::optional<std::string> Read(std::string_view name)
{
    return ReadFile(PathOf(name));
}

bool Write(std::string_view name, std::string_view content)
{
    return ReplaceFile(PathOf(name), content);
}

void Remove(std::string_view name)
{
    unlink(PathOf(name).c_str());
}

} // namespace vantor::DataFolder
