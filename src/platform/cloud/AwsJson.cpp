/*
 * Wraps a JSON body in the headers of the AWS protocol, and turns a response into either a JSON
 * object or a `CloudError`.
 */
#include "platform/cloud/AwsJson.h"

#include "platform/cloud/ICloudTables.h"

#include <fmt/core.h>

namespace vantor::AwsJson {
namespace {

constexpr std::chrono::seconds TimeLimit(5);

// A body that is no JSON becomes null, which then fails the object check in `Answer` instead of
// escaping as a `JsonError`.
Json ParseOrNull(const std::string& body)
{
    try {
        return Json::Parse(body);
    } catch (const JsonError&) {
        return {};
    }
}

std::string TextOr(const Json& json, const std::string& fallback)
{
    return json.IsText() ? json.AsText() : fallback;
}

} // namespace

HttpRequest Request(std::string url, std::string_view version, std::string_view target, const Json& body)
{
    return {.url = std::move(url),
            .body = body.Dump(),
            .headers = {fmt::format("Content-Type: application/x-amz-json-{}", version),
                        fmt::format("X-Amz-Target: {}", target)},
            .timeLimit = TimeLimit};
}

// A page that is no JSON, such as a hotel's login, must not pass for "there is no such record".
Json Answer(const HttpResponse& response)
{
    if (!response.error.empty())
        throw CloudError("The service cannot be reached", response.error);
    Json answer = ParseOrNull(response.body);
    if (response.IsSuccess() && answer.IsObject())
        return answer;
    const std::string status = fmt::format("Unusable answer with status {}", response.status);
    // The text falls back from "message" to "Message" to the status, so a 503 whose object has
    // neither gives "Unusable answer with status 503".
    throw CloudError(TextOr(answer["message"], TextOr(answer["Message"], status)), TextOr(answer["__type"], ""));
}

} // namespace vantor::AwsJson
