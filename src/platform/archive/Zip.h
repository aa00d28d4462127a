#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct ZipEntry {
    std::string name;
    std::string content;
};

/// The files of an archive, in its order, unpacked in memory. Nothing when it is damaged or unreasonably large.
std::optional<std::vector<ZipEntry>> Unzip(std::string_view bytes);

std::uint32_t Crc32(std::string_view bytes);

} // namespace vantor
