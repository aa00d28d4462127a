#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// Nothing when the file is missing or cannot be read. Any thread may call these two.
std::optional<std::string> ReadFile(const std::string& file);

/// Writes beside the file, flushes and renames, so that a crash leaves either the old content or the new.
/// Makes the folders on the way. On an error it logs, keeps the old file and returns false.
bool ReplaceFile(const std::string& file, std::string_view content);

} // namespace vantor
