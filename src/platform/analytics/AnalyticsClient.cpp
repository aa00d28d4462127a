/*
 * Stands in for the analytics service by passing requests to local services and making up the
 * answers on the device. Start fixes the settings and the ids for a session. Events are just
 * noted, while engagements, image messages and push registration wait for a service's outcome
 * before they call back or raise an event. The advertising id works the same way, but apart from
 * the client.
 */
#include "platform/analytics/AnalyticsClient.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "platform/services/LocalService.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

#include <cstdlib>

namespace vantor {
namespace {

const LocalService collect("analytics");
const LocalService engage("engage");
const LocalService push("analytics-push");
const LocalService advertising("advertising-id");

std::string DeviceId(std::string_view key)
{
    // The id is made on first use and stored, so later calls with the same key return the same
    // one.
    if (!Preferences::Has(key))
        Preferences::Set(key, Random::NewGuid());
    return Preferences::GetText(key);
}

} // namespace

AnalyticsSettings AnalyticsSettings::Current()
{
    auto settings = Settings::Get<AnalyticsSettings>("analytics");
    // The key is not among the fields read from the settings; without the variable it stays as the
    // settings left it.
    if (const char* key = std::getenv("VANTOR_ANALYTICS_KEY"))
        settings.ENVIRONMENT_KEY = key;
    return settings;
}

void AnalyticsClient::Start(AnalyticsSettings given, std::string_view clientVersion, const std::string& givenUserId)
{
    settings = std::move(given);
    userId = givenUserId.empty() ? DeviceId("Analytics.UserId") : givenUserId;
    // Each start makes a new session id, and HasStarted relies on its not being empty.
    sessionId = Random::NewGuid();
    collect.Note("Start", Json::Object({{"version", clientVersion}, {"user", userId}, {"session", sessionId}}));
}

void AnalyticsClient::RecordEvent(std::string_view name, const Json& parameters)
{
    collect.Note(name, parameters);
}

void AnalyticsClient::RequestEngagement(std::string_view decisionPoint, const Json& parameters,
                                        std::function<void(const Json&)> onAnswer,
                                        std::function<void(const std::string&)> onFailure)
{
    // The decision point is copied into a string, because the caller's view may be gone when the
    // outcome arrives.
    engage.Ask(decisionPoint, parameters, Guard([=, this, point = std::string(decisionPoint)](EServiceMode outcome) {
                   outcome == EServiceMode::Work ? onAnswer(AnswerTo(point)) : onFailure("the service is unavailable");
               }));
}

Json AnalyticsClient::AnswerTo(const std::string& decisionPoint) const
{
    // This is the answer for a decision point that the settings do not list. With engagements of
    // {"shop":{"parameters":{"x":1}}}, "shop" gets x, and "menu" gets empty parameters.
    Json answer = Json::Object({{"parameters", Json::Object()}});
    // Malformed engagements text is logged, and the default answer stands.
    LogExceptions([&] {
        if (const Json answers = Json::Parse(settings.engagements); answers.Has(decisionPoint))
            answer = answers[decisionPoint];
    });
    return answer;
}

void AnalyticsClient::FetchImageMessage(const Json& answer, std::function<void(const ImageMessage&)> onReady)
{
    // Without an image there is no call back at all, so a caller must not wait for one.
    if (!answer["image"].IsObject())
        return;
    // The message holds its own copies, since the answer is a reference that may not outlive the
    // wait.
    const ImageMessage message{answer["image"], answer["parameters"]};
    engage.Ask("FetchResources", Json::Object(), Guard([=](EServiceMode outcome) {
                   if (outcome == EServiceMode::Work)
                       onReady(message);
               }));
}

void AnalyticsClient::RegisterForPush()
{
    push.Ask("Register", Json::Object(), Guard([this](EServiceMode outcome) {
                 if (outcome == EServiceMode::Work)
                     PushTokenReceived.Raise(Random::NewGuid());
                 else
                     PushRegistrationFailed.Raise("the service is unavailable");
             }));
}

bool AdvertisingId::Request(std::function<void(const AdvertisingId&)> onAnswer)
{
    if (advertising.Mode() == EServiceMode::Cancel)
        return false;
    // The id is captured by value, so the callback depends on no object that could be gone by
    // then.
    const AdvertisingId known{DeviceId("AdvertisingId")};
    advertising.Ask("Request", Json::Object(), [=](EServiceMode outcome) {
        // On failure the id stays empty and the error is set; trackingEnabled is false either way.
        onAnswer(outcome == EServiceMode::Work ? known : AdvertisingId{.error = "unavailable"});
    });
    return true;
}

} // namespace vantor
