#pragma once

#include "engine/serial/Json.h"
#include "platform/http/Http.h"

/// The JSON protocol that DynamoDB and Cognito share.
namespace vantor::AwsJson {

HttpRequest Request(std::string url, std::string_view version, std::string_view target, const Json& body);
/// Throws `CloudError` with the service's message; the inner error is its type, or why no answer came.
Json Answer(const HttpResponse& response);

} // namespace vantor::AwsJson
