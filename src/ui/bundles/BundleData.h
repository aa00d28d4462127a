#pragma once

#include "engine/serial/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

struct AssetBundleVersion {
    int bigNumber = 0;
    int smallNumber = 0;
    VANTOR_FIELDS(bigNumber, smallNumber)

    bool operator==(const AssetBundleVersion&) const = default;
};

struct BundleData {
    std::string Name;
    /// The file's CRC-32, which is never negative.
    std::int64_t CRC = 0;
    std::int64_t SizeInBytes = 0;
    std::optional<AssetBundleVersion> version;
    VANTOR_FIELDS(Name, CRC, SizeInBytes, version)

    /// Versions count only when both entries have one.
    bool Equals(const BundleData& other) const
    {
        return Name == other.Name && CRC == other.CRC && SizeInBytes == other.SizeInBytes &&
               (!version || !other.version || version == other.version);
    }

    std::string ToString() const { return "BundleData : " + Name + " / " + std::to_string(CRC); }
};

/// The cloud's list of the bundles that one build, or every build, should have.
struct BundleDataRaw {
    static constexpr const char* TableName = "BundleVersions";

    /// The key.
    std::string Version = "newest";
    std::vector<BundleData> Bundles;
    VANTOR_FIELDS(Version, Bundles)
};

} // namespace vantor
