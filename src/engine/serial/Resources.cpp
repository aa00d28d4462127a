/*
 * Looks files up in an in-memory index from lower-cased relative paths to places on the disk.
 * Mount fills the index and has to run before a lookup can find anything. FileOf reads it, Read
 * opens what FileOf returns, and ReadJson parses what Read returns, so a path that was not mounted
 * ends in an empty optional or a JsonError.
 */
#include "engine/serial/Resources.h"

#include "engine/base/Strings.h"
#include "engine/serial/Files.h"

#include <filesystem>
#include <map>

namespace vantor::Resources {
namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string path;
    std::string file;
};

// Sorted by key, so the paths below a folder stand together and List can stop at the first that
// lacks the prefix.
std::map<std::string, Entry> entries;

} // namespace

void MountShipped()
{
    // A program at /x/bin/program gives /x here, and then looks for /x/share/vantor.
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    if (const fs::path installed = beside / "share/vantor"; fs::exists(installed)) {
        Mount(installed);
    } else {
        Mount(beside / "assets");
        // Mounted last, so its files win over those in assets.
        Mount(beside.parent_path() / "resources");
    }
}

void Mount(const std::string& folder)
{
    // With an error code, a folder that cannot be opened gives an empty iteration instead of an
    // exception.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing))
        if (const std::string path = entry.path().lexically_relative(folder); entry.is_regular_file())
            entries[ToLower(path)] = {path, entry.path()};
}

bool Exists(std::string_view path)
{
    return entries.contains(ToLower(path));
}

std::vector<std::string> List(std::string_view folder)
{
    // The slash keeps a folder `icons` from matching `iconset/a.png`; an empty folder matches
    // every entry.
    const std::string prefix = folder.empty() ? "" : ToLower(folder) + "/";
    std::vector<std::string> paths;
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix); ++entry)
        paths.push_back(entry->second.path);
    return paths;
}

std::optional<std::string> FileOf(std::string_view path)
{
    const auto found = entries.find(ToLower(path));
    return found == entries.end() ? std::nullopt : std::optional(found->second.file);
}

std::optional<std::string> Read(std::string_view path)
{
    const std::optional<std::string> file = FileOf(path);
    return file ? ReadFile(*file) : std::nullopt;
}

Json ReadJson(std::string_view path)
{
    const std::optional<std::string> text = Read(path);
    if (!text)
        throw JsonError(fmt::format("The resource {} is missing", path));
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", path, error.what()));
    }
}

} // namespace vantor::Resources
