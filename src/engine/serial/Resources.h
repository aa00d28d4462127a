#pragma once

#include "engine/serial/Json.h"

#include <optional>

/// The files that ship with the game, by path. Case is ignored, and only listed files are ever opened, so no path
/// can lead outside.
namespace vantor::Resources {

/// Finds the resources from where the program stands: installed, or in the build tree.
void MountShipped();
/// Adds a folder's files; they hide earlier ones of the same path.
void Mount(const std::string& folder);

bool Exists(std::string_view path);
/// The paths below a folder, in order.
std::vector<std::string> List(std::string_view folder);
/// Where the resource is on the disk.
std::optional<std::string> FileOf(std::string_view path);

std::optional<std::string> Read(std::string_view path);
/// Throws `JsonError`, naming the file, when it is missing or malformed.
Json ReadJson(std::string_view path);

} // namespace vantor::Resources
