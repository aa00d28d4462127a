#pragma once

#include <string>
#include <string_view>

/// What build this is, and on what device it runs.
namespace vantor::AppData {

inline constexpr std::string_view ProductName = "Vantor";
inline constexpr std::string_view Version = "1.0.0";
inline constexpr std::string_view VERSION_FILE_NAME = "build.number";
inline constexpr std::string_view RES_PLATFORM = "A";
inline constexpr int VersionPartMultiplier[] = {1000000, 1000};
inline constexpr std::string_view BUILDINFO_FORMAT = "{0}_{1}_{2} build with {3}";
inline constexpr std::string_view DEVICE_INFO_FORMAT = "{0}_{1}_mem:{2}_graphMem:{3}_screen:{4}";
inline constexpr std::string_view BUILD_ID_SHORT_FORMAT = "{0}_{1}";

const std::string& BuildNumber();
/// "1.2.3" is 1002003; a part that is no number counts as 0.
int GameVersionInt(std::string_view version = Version);

std::string GetBuildInfoAsShownToPlayer();
std::string GetDebugBuildInfo();
std::string GetDebugDeviceInfo();
/// The keys of this build's list of bundles, and of the newest list.
std::string GetShortVersionID();
std::string GetNewestBundlesID();

constexpr bool IsProduction()
{
    return true;
}

} // namespace vantor::AppData
