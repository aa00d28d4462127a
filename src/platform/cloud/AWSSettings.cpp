/*
 * Builds the cloud settings from the stored section "cloud", filling an empty region from the
 * argument and an empty endpoint from the environment.
 */
#include "platform/cloud/AWSSettings.h"

#include "platform/storage/Settings.h"

#include <cstdlib>

namespace vantor {
namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable gives a null pointer, from which no std::string may be built.
    return value ? value : "";
}

} // namespace

AWSSettings AWSSettings::Current(const std::string& fallbackRegion)
{
    auto settings = Settings::Get<AWSSettings>("cloud");
    if (settings.region.empty())
        settings.region = fallbackRegion;
    if (settings.endpoint.empty())
        settings.endpoint = Environment("AWS_ENDPOINT_URL");
    settings.AccessKey = Environment("AWS_ACCESS_KEY_ID");
    settings.SecretAccessKey = Environment("AWS_SECRET_ACCESS_KEY");
    return settings;
}

} // namespace vantor
