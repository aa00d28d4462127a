/*
 * Answers push registration with one fixed token, through a LocalService that decides whether a
 * call works. The token that CheckAndFixDependencies raises, or Register returns, is the one
 * CreatePlatformEndpoint accepts. While the service stalls, no answer comes and no token is
 * raised.
 */
#include "platform/push/PushService.h"

#include "engine/serial/Codec.h"
#include "platform/services/LocalService.h"

namespace vantor::PushService {
namespace {

constexpr const char* DeviceToken = "local-push-token";

const LocalService service("push");

} // namespace

void CheckAndFixDependencies(std::function<void(const std::string&)> answer)
{
    service.Ask("CheckAndFixDependencies", Json::Object(), [answer = std::move(answer)](EServiceMode outcome) {
        if (outcome != EServiceMode::Work)
            return answer("Unavailable");
        answer("Available");
        // Raised after the answer, so a receiver that subscribes while handling "Available" can
        // still get the token.
        TokenReceived.Raise(DeviceToken);
    });
}

void Register(const std::vector<std::string>& senderIds, std::function<void(const std::string&)> answer)
{
    service.Ask("Register", Json::Object({{"senders", ToJson(senderIds)}}), [answer = std::move(answer)](auto outcome) {
        answer(outcome == EServiceMode::Work ? DeviceToken : "");
    });
}

NotificationClient::NotificationClient(std::string identityPoolId, std::string identityRegion, std::string region)
    : identityPoolId(std::move(identityPoolId)), identityRegion(std::move(identityRegion)), region(std::move(region))
{
}

void NotificationClient::CreatePlatformEndpoint(const std::string& token, const std::string& platformApplicationArn,
                                                std::function<void(const Result&)> answer) const
{
    // The pool's id stays out of the journal; only whether there is one is noted.
    const Json details = Json::Object({{"application", platformApplicationArn},
                                       {"region", region},
                                       {"identityRegion", identityRegion},
                                       {"hasPool", !identityPoolId.empty()}});
    // The lambda copies the token and the ARN and uses no member, so the client may be gone when
    // the answer comes.
    service.Ask("CreatePlatformEndpoint", details, [=, answer = std::move(answer)](EServiceMode outcome) {
        if (outcome == EServiceMode::Work && token == DeviceToken)
            answer({.endpointArn = platformApplicationArn + "/local"});
        else
            answer({.error = "The endpoint was not created"});
    });
}

} // namespace vantor::PushService
