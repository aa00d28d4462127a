#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Owner.h"
#include "engine/serial/Json.h"
#include "engine/serial/Record.h"

#include <optional>

namespace vantor {

/// The section "analytics" of the settings.
struct AnalyticsSettings {
    std::string COLLECT_URL;
    std::string ENGAGE_URL;
    /// What the local backend answers, as JSON text of an object by decision point.
    std::string engagements;
    VANTOR_FIELDS(COLLECT_URL, ENGAGE_URL, engagements)

    /// From the environment only, and never logged.
    std::string ENVIRONMENT_KEY;

    static AnalyticsSettings Current();
};

/// The picture and the buttons that an engagement's answer describes, and the parameters that came with them.
struct ImageMessage {
    Json image;
    Json parameters;
};

/// The analytics service's client, on its local backend: events go to the journal as the service "analytics",
/// engagements are the service "engage" and push registration is "analytics-push".
class AnalyticsClient : public Owner {
public:
    Event<std::string> PushTokenReceived;
    Event<std::string> PushRegistrationFailed;

    /// Without a user id, it keeps one of its own on the device.
    void Start(AnalyticsSettings settings, std::string_view clientVersion, const std::string& userId);
    bool HasStarted() const { return !sessionId.empty(); }
    const std::string& UserID() const { return userId; }
    const std::string& SessionID() const { return sessionId; }

    static void RecordEvent(std::string_view name, const Json& parameters);

    /// It has no time limit of its own.
    void RequestEngagement(std::string_view decisionPoint, const Json& parameters,
                           std::function<void(const Json&)> onAnswer,
                           std::function<void(const std::string&)> onFailure);
    /// Calls back when the answer holds an image message and its resources have come.
    void FetchImageMessage(const Json& answer, std::function<void(const ImageMessage&)> onReady);
    void RegisterForPush();

private:
    Json AnswerTo(const std::string& decisionPoint) const;

    AnalyticsSettings settings;
    std::string userId;
    std::string sessionId;
};

struct AdvertisingId {
    std::string id;
    bool trackingEnabled = false;
    std::string error;

    /// The service "advertising-id". False when the platform cannot be asked at all, which is its mode `Cancel`.
    static bool Request(std::function<void(const AdvertisingId&)> onAnswer);
};

} // namespace vantor
