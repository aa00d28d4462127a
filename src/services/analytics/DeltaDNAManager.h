#pragma once

#include "engine/serial/Json.h"

namespace vantor {

class DeltaDNAManager {
public:
    /// The one entry for analytics events.
    static void RecordEvent(std::string_view eventName, std::initializer_list<Json::Member> parameters = {})
    {
        RecordEvent(eventName, Json::Object(parameters));
    }
    static void RecordEvent(std::string_view eventName, Json parameters);
};

} // namespace vantor
