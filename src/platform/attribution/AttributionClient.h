#pragma once

#include "engine/serial/Record.h"
#include "platform/services/LocalService.h"

namespace vantor {

/// The section "attribution" of the settings. The keys are never logged.
struct AttributionSettings {
    std::string APPSFLYER_DEV_KEY;
    std::string ANDROID_PACKAGE_NAME;
    std::string IOS_APP_ID;
    std::string API_KEY;
    VANTOR_FIELDS(APPSFLYER_DEV_KEY, ANDROID_PACKAGE_NAME, IOS_APP_ID, API_KEY)
};

/// Stands in for a service that is told of events and never answers. They go no further than the journal.
class AttributionClient {
public:
    explicit AttributionClient(std::string name) : service(std::move(name)) {}

    void Connect(std::string_view key, Json options = Json::Object()) const
    {
        options.Set("hasKey", !key.empty());
        service.Note("Connect", options);
    }

    void Send(std::string_view event, const Json& parameters = Json::Object()) const
    {
        service.Note(event, parameters);
    }

private:
    LocalService service;
};

} // namespace vantor
