#pragma once

#include "platform/identity/CloudIdentity.h"

namespace vantor {

/// An identity of a Cognito pool. An empty endpoint is the public service.
class CognitoIdentity final : public CloudIdentity {
public:
    CognitoIdentity(std::string poolId, std::string endpoint);

    void GetIdentityId(Answer answer) override;
    void GetCredentials(Answer answer) override;

private:
    /// Sends the logins along, and adopts the id in the answer.
    void Call(std::string_view operation, Json request, Answer answer);

    std::string poolId;
    std::string endpoint;
};

} // namespace vantor
