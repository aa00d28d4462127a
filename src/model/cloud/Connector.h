#pragma once

#include "core/startup/MonoSingleton.h"
#include "platform/cloud/AWSConnector.h"

namespace vantor {

class CloudIdentity;

/// The player's cloud identity, and the one client of the cloud tables. It outlives reloads of the scene.
///
///     Connector::I()->DB().Load<TutorialRaw>(id, Guard([](const std::optional<TutorialRaw>& found) { … }), Guard(…));
class Connector final : public MonoSingleton<Connector> {
public:
    static constexpr float IdentityRetrySeconds = 30;

    std::string CognitoID;
    bool IsCognitoIDSet = false;

    Connector();
    ~Connector() override;

    /// Empty while there is no connector, or no identity.
    static std::string CurrentID();

    AWSConnector& DB() const { return *db; }
    CloudIdentity& Credentials() const { return *credentials; }

    void GetCognitoID(std::function<void(const std::string&)> onSuccess, AWSConnector::OnFailureCallback onFailure);
    /// The identity changes when the login already has one.
    void AddFacebookTokenToCognito(const std::string& accessToken);

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void TryToGetCognitoID();
    void SetID(const std::string& id);
    void OnIdentityChanged(const std::string& oldId, const std::string& newId);
    void LinkLogin(const std::string& accessToken, bool secondTry);

    std::string regionEndpointPROD = "us-east-2";
    std::string IdentityPoolIdPROD;
    std::unique_ptr<AWSConnector> db;
    std::unique_ptr<CloudIdentity> credentials;
};

} // namespace vantor
