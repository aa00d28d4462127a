/*
 * Starts the analytics client and asks it which configuration to use, as one step of the start-up.
 * Init seeks an advertising id, StartSDK starts the client, Engage sends the question, and success
 * and failure both end in Finish, which lets the start-up go on. Push registration runs beside
 * this and waits for the client, while ReportImageDecisionPoint uses Engage for its own questions.
 */
#include "services/analytics/DeltaDNAManager.h"

#include "core/startup/AppData.h"
#include "core/startup/InitGameBehaviour.h"
#include "engine/scene/Bindings.h"
#include "model/cloud/Connector.h"
#include "platform/push/PushService.h"

namespace vantor {
namespace {

// These limits keep a silent service from holding up the start: about 2 seconds for the id and 4
// for the answer, so roughly 6 at worst.
constexpr float AdvertisingIdSeconds = 2;
constexpr float EngagementSeconds = 4;
constexpr float PushRetrySeconds = 1;

} // namespace

VANTOR_COMPONENT(DeltaDNAManager);

void DeltaDNAManager::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(customDDNAId);
}

void DeltaDNAManager::OnCreate()
{
    Watch(InitGameBehaviour::WhenReady(), [this] {
        UserID = client.UserID();
        Log::Info("deltaDNA userID = {}, session is {} ", UserID, client.SessionID());
    });
}

void DeltaDNAManager::RecordEvent(std::string_view eventName, Json parameters)
{
    // The parameters came by value, so the addition does not reach the caller's object.
    parameters.Set("vq_CognitoID", Connector::CurrentID());
    AnalyticsClient::RecordEvent(eventName, parameters);
}

void DeltaDNAManager::Init(std::function<void()> callback, bool, const std::vector<std::any>&)
{
    onInit = std::move(callback);
    // If the request is taken up, its answer and the timer race to StartSDK. Otherwise no answer
    // is awaited, and the client starts at once with the custom id.
    if (AdvertisingId::Request(Guard([this](const AdvertisingId& answer) { OnAdvertisingId(answer); })))
        Invoke(AdvertisingIdSeconds, [this] { StartSDK(""); });
    else
        StartSDK(customDDNAId);
    RegisterForPushNotifications();
}

void DeltaDNAManager::OnAdvertisingId(const AdvertisingId& answer)
{
    log = fmt::format("advertisingId {} {} {}", answer.id, answer.trackingEnabled ? "True" : "False", answer.error);
    const bool usable = answer.error.empty() && !answer.id.empty();
    // Once true it stays true, whatever a later answer says, while the log text is overwritten
    // each time.
    isAdvertisingId |= usable;
    StartSDK(usable ? answer.id : "");
}

void DeltaDNAManager::StartSDK(const std::string& userId)
{
    // Both the id's answer and the timer end up here. The later one stops, so an id that comes
    // after the 2 seconds is not used, and the configuration is not asked for twice.
    if (client.HasStarted())
        return;
    initializationState.Set(EManagerInitState::Ongoing);
    client.Start(AnalyticsSettings::Current(), AppData::Version, userId);
    Engage(SELECT_CONFIG_DECISION_POINT, {}, std::bind_front(&DeltaDNAManager::OnSuccessGetTestGroup, this),
           std::bind_front(&DeltaDNAManager::OnFailureGetTestGroup, this));
}

// Of the answer, the failure and the time limit, the first holds.
void DeltaDNAManager::Engage(std::string_view decisionPoint, const Json& extraParameters,
                             std::function<void(const Json&)> onAnswer,
                             std::function<void(const std::string&)> onFailure)
{
    // All three callbacks share one flag. The first finds false, sets it and runs; the others find
    // true and do nothing. After an answer at 3 seconds the timer still fires at 4, but has no
    // effect. Without this, Finish could run the start-up callback twice.
    const auto ifFirst = [ended = std::make_shared<bool>()](auto callback) {
        return [=](const auto& result) { std::exchange(*ended, true) ? void() : callback(result); };
    };
    Json parameters;
    parameters.Set(GAME_VERSION_PARAMETER, AppData::GameVersionInt());
    for (const auto& [name, value] : extraParameters.Members())
        parameters.Set(name, value);
    client.RequestEngagement(decisionPoint, parameters, ifFirst(onAnswer), ifFirst(onFailure));
    Invoke(EngagementSeconds, [fail = ifFirst(onFailure)] { fail("no answer in time"); });
}

void DeltaDNAManager::OnSuccessGetTestGroup(const Json& answer)
{
    Log::Info("{}", answer.Dump());
    const Json* name = answer["parameters"].Find("vq_ConfigName");
    // An answer without the name is handled as a failure, so IsSelectedConfig is not set.
    if (!name)
        return OnFailureGetTestGroup("it has no parameter vq_ConfigName");
    // A value that is not text becomes an empty name, yet still counts as a selection.
    SelectedConfig = name->IsText() ? name->AsText() : "";
    IsSelectedConfig = true;
    Log::Info("deltaDNA detect configFile should be load config {}", SelectedConfig);
    Finish();
}

void DeltaDNAManager::OnFailureGetTestGroup(const std::string& error)
{
    Log::Warning("deltaDNA invalid response structure {}", error);
    // A failure finishes too, because the start-up waits for the callback and can go on without a
    // selected configuration.
    Finish();
}

void DeltaDNAManager::Finish()
{
    // Set before the callback, so that whatever it starts already finds this manager initialized.
    initializationState.Set(EManagerInitState::Initialized);
    if (onInit)
        onInit();
}

void DeltaDNAManager::RegisterForPushNotifications()
{
    // Tries again each second until the client has started. The return comes before the watches,
    // so the retries do not add them more than once.
    if (!client.HasStarted()) {
        Invoke(PushRetrySeconds, [this] { RegisterForPushNotifications(); });
        return;
    }
    Log::Warning("RegisterForPushNotifications after start sdk {}", client.UserID());
    // The watches are in place before the registration is requested, so that even an immediate
    // result is seen.
    Watch(client.PushTokenReceived, [] { Log::Warning("Got an Android registration token"); });
    Watch(client.PushRegistrationFailed,
          [](const std::string& error) { Log::Warning("Failed getting an Android registration token: {}", error); });
    Watch(PushService::MessageReceived, [](const std::string& /*sender*/, const std::string& text) {
        Log::Warning("Got an Android push notification: {}", text);
    });
    client.RegisterForPush();
}

void DeltaDNAManager::ReportImageDecisionPoint(DecisionPoint decisionPoint,
                                               std::function<void(const Json&)> onRecievedAnswer,
                                               std::function<void(const ImageMessage&)> onRecievedResources,
                                               const Json& parameters)
{
    // Holds copies of both callbacks, as the answer may come after this method has returned. The
    // raw answer is handed over first, and the image message is fetched only if someone wants it.
    // When Engage fails or runs out of time, neither is called.
    const auto handleEngagementResponse = [=, this](const Json& answer) {
        Log::Info("Recieved response from DeltaDNA: {}", answer.Dump());
        if (onRecievedAnswer)
            onRecievedAnswer(answer);
        if (onRecievedResources)
            client.FetchImageMessage(answer, onRecievedResources);
    };
    Engage(NameOf(decisionPoint), parameters, handleEngagementResponse,
           [](const std::string& error) { Log::Info("Engage reported an error: {}", error); });
}

} // namespace vantor
