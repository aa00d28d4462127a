/*
 * Answers questions about the machine from system files, sysconf, the environment and the
 * settings, with a fallback where a source is missing.
 */
#include "platform/device/Device.h"

#include "engine/base/Strings.h"
#include "engine/serial/Files.h"
#include "platform/storage/Settings.h"

#include <unistd.h>

#include <cstdlib>

namespace vantor::Device {

EPlatform Platform()
{
    return EPlatform::Linux;
}

std::string Model()
{
    return std::string(Trim(ReadFile("/sys/class/dmi/id/product_name").value_or("PC")));
}

int MemoryMegabytes()
{
    // The product is taken before the shift, so 4194304 pages of 4096 bytes give 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20);
}

int GraphicsMemoryMegabytes()
{
    const std::string bytes = ReadFile("/sys/class/drm/card0/device/mem_info_vram_total").value_or("");
    return static_cast<int>(ParseLong(bytes).value_or(0) >> 20);
}

std::string Language()
{
    std::string locale = Settings::Get<std::string>("language");
    // The first variable that is not empty wins, and only if the setting is empty.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && locale.empty())
            locale = value;
    // "de_DE.UTF-8" gives "de", while "C" has one letter and so ends as "en".
    const std::string code = ToLower(locale.substr(0, locale.find_first_of("_-.:@")));
    return code.size() == 2 ? code : "en";
}

bool IsNetworkReachable()
{
    return !Settings::Get<bool>("offline");
}

bool IsDevelopmentEnvironment()
{
    return Settings::Get<bool>("developmentEnvironment");
}

} // namespace vantor::Device
