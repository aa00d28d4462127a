#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The folder that holds everything the game keeps between runs. Names are relative to it.
namespace vantor::DataFolder {

/// The user's data home, as the XDG rules find it, and "vantor" below that.
std::string DefaultLocation();
/// Makes the folder if need be. Throws, naming it, when it cannot be written to.
void Open(const std::string& folder);

std::string PathOf(std::string_view name);
bool Exists(std::string_view name);
std::optional<std::string> Read(std::string_view name);
/// Replaces the file in one step. On an error it logs, keeps the old file and returns false.
bool Write(std::string_view name, std::string_view content);
void Remove(std::string_view name);

} // namespace vantor::DataFolder
