#pragma once

#include "engine/reactive/Event.h"

#include <string>
#include <vector>

/// Stands in for the push networks. It registers the device as they would, but no server knows of it.
namespace vantor::PushService {

inline Event<std::string> TokenReceived;
/// With the sender and the data.
inline Event<std::string, std::string> MessageReceived;

/// Answers with "Available", or with what is wrong. A token follows once they are.
void CheckAndFixDependencies(std::function<void(const std::string& status)> answer);
/// Answers with the registration id, which is empty after a failure.
void Register(const std::vector<std::string>& senderIds, std::function<void(const std::string& id)> answer);

/// Where a server would send this device's messages.
class NotificationClient {
public:
    struct Result {
        std::string endpointArn;
        std::string error;
    };

    NotificationClient(std::string identityPoolId, std::string identityRegion, std::string region);

    void CreatePlatformEndpoint(const std::string& token, const std::string& platformApplicationArn,
                                std::function<void(const Result&)> answer) const;

private:
    std::string identityPoolId, identityRegion, region;
};

} // namespace vantor::PushService
