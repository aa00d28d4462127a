#pragma once

#include "core/startup/DataProviderManagerBase.h"
#include "platform/analytics/AnalyticsClient.h"

namespace vantor {

VANTOR_ENUM(DecisionPoint, timed_offer, welcome_screen, redirect_test, special_offer_on_startup);

/// Reports what players do, and lets the analytics service choose their definition and their image messages.
/// It is the first provider of the start-up. docs/analytics.md lists the events.
class DeltaDNAManager final : public DataProviderManagerBase, public SceneInstance<DeltaDNAManager> {
public:
    static constexpr std::string_view SELECT_CONFIG_DECISION_POINT = "SelectConfig";
    static constexpr std::string_view GAME_VERSION_PARAMETER = "vq_Game_Version";

    /// Known once every manager is ready.
    static inline std::string UserID;
    /// The last answer about the advertising id, and whether it had one.
    static inline std::string log;
    static inline bool isAdvertisingId = false;

    /// The service has named the definition. An empty name stands for the one on the device.
    bool IsSelectedConfig = false;
    std::string SelectedConfig;

    /// The one entry for analytics events. It adds the player's cloud identity.
    static void RecordEvent(std::string_view eventName, std::initializer_list<Json::Member> parameters = {})
    {
        RecordEvent(eventName, Json::Object(parameters));
    }
    static void RecordEvent(std::string_view eventName, Json parameters);

    /// Either callback may be empty. A failure is only logged.
    void ReportImageDecisionPoint(DecisionPoint decisionPoint, std::function<void(const Json&)> onRecievedAnswer,
                                  std::function<void(const ImageMessage&)> onRecievedResources,
                                  const Json& parameters = {});

    using DataProviderManagerBase::Init;
    void Init(std::function<void()> onInit, bool retry, const std::vector<std::any>& parameters) override;
    std::any GetData() override { return this; }
    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    void OnAdvertisingId(const AdvertisingId& answer);
    void StartSDK(const std::string& userId);
    void Engage(std::string_view decisionPoint, const Json& extraParameters, std::function<void(const Json&)> onAnswer,
                std::function<void(const std::string&)> onFailure);
    void OnSuccessGetTestGroup(const Json& answer);
    void OnFailureGetTestGroup(const std::string& error);
    void Finish();
    void RegisterForPushNotifications();

    /// The user id where the platform has no advertising id to be asked for.
    std::string customDDNAId;
    std::function<void()> onInit;
    AnalyticsClient client;
};

} // namespace vantor
