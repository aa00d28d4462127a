#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct HttpRequest {
    /// Only http and https.
    std::string url;
    /// A request with a body is a POST, and one without a GET.
    std::string body;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
    /// To sign with Signature Version 4: "aws:amz:REGION:SERVICE", and the key pair.
    std::string signingScope;
    std::string accessKey;
    std::string secretKey;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    /// Why no complete answer came; empty when one did, whatever its status.
    std::string error;

    bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
};

namespace Http {

/// Returns at once. The callback runs exactly once, on the main thread, in a later frame; `Guard` it.
void Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone);
/// Blocks the calling thread, which may be any.
HttpResponse SendAndWait(const HttpRequest& request);

/// Waits until every answer has been posted to the main thread, or for the limit. Tells whether all have.
bool WaitUntilIdle(std::chrono::milliseconds limit);

/// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

} // namespace Http
} // namespace vantor
