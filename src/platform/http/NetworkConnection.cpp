/*
 * Fetches the start of a page and looks for a marker in it to tell whether the connection works.
 */
#include "platform/http/NetworkConnection.h"

#include "platform/http/Http.h"
#include "platform/storage/Settings.h"

namespace vantor::NetworkConnection {

std::string GetHtmlFromUri(const std::string& uri)
{
    HttpResponse response = Http::SendAndWait({.url = uri, .timeLimit = std::chrono::seconds(3)});
    if (!response.IsSuccess() || response.status > 298)
        return "";
    response.body.resize(80);
    return response.body;
}

bool CheckConnection()
{
    const Json& test = Settings::All()["connectionTest"];
    const std::string text = GetHtmlFromUri(test["page"].AsText());
    // Even an empty page arrives as 80 NULs, so empty text means failure.
    return !text.empty() && text.find(test["marker"].AsText()) != std::string::npos;
}

} // namespace vantor::NetworkConnection
