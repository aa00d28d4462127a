#pragma once

#include "engine/serial/Record.h"

#include <string>

namespace vantor {

/// The section "cloud" of the settings; see docs/dynamodb.md.
struct AWSSettings {
    /// "embedded" or "dynamodb".
    std::string backend;
    /// Where these are empty, the connector's own hold.
    std::string region;
    std::string identityPoolId;
    /// Empty for the public services.
    std::string endpoint;
    std::string identityEndpoint;
    VANTOR_FIELDS(backend, region, identityPoolId, endpoint, identityEndpoint)

    /// From the environment only, and never logged.
    std::string AccessKey;
    std::string SecretAccessKey;

    static constexpr const char* DefaultRegion = "us-east-2";
    static AWSSettings Current(const std::string& fallbackRegion = DefaultRegion);
};

} // namespace vantor
