/*
 * Builds the texts and the number that identify this build and its device. BuildNumber is the
 * source for the shown build info and for the short key, and ShortID gives that key and the one of
 * the newest list the same shape.
 */
#include "core/startup/AppData.h"

#include "engine/base/Math.h"
#include "engine/base/Screen.h"
#include "engine/base/Strings.h"
#include "engine/serial/Resources.h"
#include "platform/device/Device.h"

namespace vantor::AppData {
namespace {

constexpr std::string_view EngineVersion = "Vantor engine 1";

std::string ShortID(std::string_view build)
{
    // Only an iPhone gets "I"; every other platform shares RES_PLATFORM, as in "newest_A".
    return FormatText(BUILD_ID_SHORT_FORMAT, build, Device::Platform() == EPlatform::IPhone ? "I" : RES_PLATFORM);
}

} // namespace

const std::string& BuildNumber()
{
    // Read on the first call and kept, so a missing resource stays "no_data" until the program
    // ends.
    static const std::string number(Trim(Resources::Read(VERSION_FILE_NAME).value_or("no_data")));
    return number;
}

int GameVersionInt(std::string_view version)
{
    const std::vector<std::string> parts = Split(version, '.');
    double sum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i)
        sum += ParseInt(parts[i]).value_or(0) * (i < std::size(VersionPartMultiplier) ? VersionPartMultiplier[i] : 1.0);
    return SaturatingCast<int>(sum);
}

std::string GetBuildInfoAsShownToPlayer()
{
    return FormatText("{0}_{1}", Version, BuildNumber());
}

std::string GetDebugBuildInfo()
{
    return FormatText(BUILDINFO_FORMAT, ProductName, Version, "PROD", EngineVersion);
}

std::string GetDebugDeviceInfo()
{
    return FormatText(DEVICE_INFO_FORMAT, NameOf(Device::Platform()), Device::Model(), Device::MemoryMegabytes(),
                      Device::GraphicsMemoryMegabytes(),
                      FormatText("{0}x{1}@{2}dpi", Screen::Width, Screen::Height, Screen::Dpi));
}

std::string GetShortVersionID()
{
    return ShortID(BuildNumber());
}

std::string GetNewestBundlesID()
{
    return ShortID("newest");
}

} // namespace vantor::AppData
