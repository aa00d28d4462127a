/*
 * Reads the push settings, asks the push service for a registration id and trades that id for a
 * platform endpoint. The steps run as a chain of callbacks, each started by the success of the one
 * before. A missing id or an error is logged and ends the chain.
 */
#include "core/startup/ManagerBase.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/serial/Record.h"
#include "platform/push/PushService.h"
#include "platform/storage/Settings.h"

namespace vantor {

/// Registers the device for push notifications, once in a run and without a retry.
class SNSManager final : public ManagerBase {
public:
    void Init(bool) override
    {
        settings = Settings::Get<PushSettings>("push");
        // Set before registration starts, so startup does not wait for the device to register, and
        // a failure there leaves this state as it is.
        initializationState.Set(EManagerInitState::Initialized);
        RegisterDevice();
    }

private:
    struct PushSettings {
        std::string IdentityPoolId, AndroidPlatformARN, IOSPlatformARN, GoogleConsoleProjectId;
        std::string CognitoIdentityRegion, SNSRegion;
        VANTOR_FIELDS(IdentityPoolId, AndroidPlatformARN, IOSPlatformARN, GoogleConsoleProjectId, CognitoIdentityRegion,
                      SNSRegion)
    };

    using Client = PushService::NotificationClient;

    void RegisterDevice()
    {
        Log::Warning("Started registering device");
        // Without a project id there is no sender to register with, so the chain stops here.
        if (settings.GoogleConsoleProjectId.empty())
            return Log::Warning("sender id is null");
        PushService::Register({settings.GoogleConsoleProjectId},
                              Guard([this](const std::string& id) { OnRegistered(id); }));
    }

    void OnRegistered(const std::string& id)
    {
        if (id.empty())
            return Log::Warning("Failed to get the registration id");
        Log::Warning("Your registration Id is = (withheld)");
        // Built when the first id arrives and kept, so a further callback uses the same client.
        if (!_snsClient)
            _snsClient.emplace(settings.IdentityPoolId, settings.CognitoIdentityRegion, settings.SNSRegion);
        _snsClient->CreatePlatformEndpoint(id, settings.AndroidPlatformARN,
                                           Guard([this](const Client::Result& result) { OnEndpoint(result); }));
    }

    void OnEndpoint(const Client::Result& result)
    {
        if (!result.error.empty())
            return Log::Error("{}", result.error);
        _endpointArn = result.endpointArn;
        Log::Warning("Platform endpoint arn is = {}", _endpointArn);
    }

    PushSettings settings;
    std::optional<Client> _snsClient;
    std::string _endpointArn;
};

VANTOR_COMPONENT(SNSManager);

} // namespace vantor
