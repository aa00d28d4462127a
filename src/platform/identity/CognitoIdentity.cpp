/*
 * Finds the identity by JSON calls to Cognito. Both requests end in Call, which adopts the id that
 * the service names, so an answer may change the identity.
 */
#include "platform/identity/CognitoIdentity.h"

#include "engine/base/Dispatcher.h"
#include "engine/serial/Codec.h"
#include "platform/cloud/AwsJson.h"

#include <fmt/core.h>

namespace vantor {
namespace {

constexpr const char* PublicEndpoint = "https://cognito-identity.eu-west-1.amazonaws.com/";

std::string IdIn(const HttpResponse& response)
{
    const Json id = AwsJson::Answer(response)["IdentityId"];
    if (!id.IsText() || id.AsText().empty())
        throw CloudError("The answer names no identity");
    return id.AsText();
}

} // namespace

// The base is initialised first and reads `pool` before `poolId` takes it by move.
CognitoIdentity::CognitoIdentity(std::string pool, std::string url)
    : CloudIdentity("Identity." + pool),
      poolId(std::move(pool)),
      endpoint(url.empty() ? PublicEndpoint : std::move(url))
{
}

void CognitoIdentity::GetIdentityId(Answer answer)
{
    if (IsCached())
        Dispatcher::Post(Guard([answer] { answer(nullptr); }));
    else
        Call("GetId", Json::Object({{"IdentityPoolId", poolId}}), std::move(answer));
}

void CognitoIdentity::GetCredentials(Answer answer)
{
    // The id has to be known first, as the second request names it; an error there ends the chain.
    GetIdentityId([this, answer](const CloudError* error) {
        error ? answer(error) : Call("GetCredentialsForIdentity", Json::Object({{"IdentityId", Id()}}), answer);
    });
}

void CognitoIdentity::Call(std::string_view operation, Json request, Answer answer)
{
    if (!Logins.empty())
        request.Set("Logins", ToJson(Logins));
    const auto onResponse = [this, answer](const HttpResponse& response) {
        try {
            Adopt(IdIn(response));
        } catch (const CloudError& error) {
            // The error lives only during this call, so the receiver must not keep the pointer.
            return answer(&error);
        }
        // Outside the try block, so that a CloudError thrown by the receiver does not lead to a
        // second answer.
        answer(nullptr);
    };
    const std::string target = fmt::format("AWSCognitoIdentityService.{}", operation);
    Http::Send(AwsJson::Request(endpoint, "1.1", target, request), Guard(onResponse));
}

} // namespace vantor
