/*
 * Asks for the cloud identity during initialisation and lets the scene go on after the first
 * answer, even a failed one, while it keeps asking every 30 seconds until an id arrives.
 */
#include "core/startup/ManagerBase.h"
#include "engine/scene/Bindings.h"
#include "model/cloud/Connector.h"

namespace vantor {

/// For a scene that should wait for the first answer about the identity. The game's does not.
class RemoteSaveManager final : public ManagerBase {
public:
    std::string cognitoID;
    bool cognitoIDConnected = false;

    void Init(bool) override
    {
        initializationState.Set(EManagerInitState::Ongoing);
        Fetch();
    }

private:
    void Fetch()
    {
        Connector::I()->GetCognitoID(Guard([this](const std::string& id) { OnAnswer(id); }), Guard([this] {
                                         OnAnswer("");
                                         Invoke(Connector::IdentityRetrySeconds, [this] { Fetch(); });
                                     }));
    }

    void OnAnswer(const std::string& id)
    {
        cognitoID = id;
        cognitoIDConnected = !id.empty();
        // Or-ing keeps the flag that the Connector may already have raised from the id on the
        // device when this answer is empty.
        Connector::I()->IsCognitoIDSet |= cognitoIDConnected;
        initializationState.Set(EManagerInitState::Initialized);
    }
};

VANTOR_COMPONENT(RemoteSaveManager);

} // namespace vantor
