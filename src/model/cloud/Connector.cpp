/*
 * Keeps one connector alive across scene reloads and ties the player's identity to the cloud
 * client. OnCreate starts the worker thread, builds the client and the identity, and adopts the id
 * already on the device; Start then asks for the id again and repeats this on failure. Ids are
 * stored through SetID, and a change of identity also reaches the ModelManager, which settles
 * whose progress the record holds. OnDestroy gives queued writes time to finish before it stops
 * the thread.
 */
#include "model/cloud/Connector.h"

#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "platform/cloud/AWSSettings.h"
#include "platform/cloud/AWSSynchronizer.h"
#include "platform/identity/CognitoIdentity.h"
#include "platform/identity/LocalIdentity.h"

namespace vantor {
namespace {

constexpr const char* FacebookProvider = "graph.facebook.com";
/// How long quitting waits for the writes that are queued.
constexpr std::chrono::seconds LastWritesLimit(3);

std::unique_ptr<CloudIdentity> CreateIdentity(const std::string& poolId, const std::string& endpoint)
{
    if (poolId.empty())
        return std::make_unique<LocalIdentity>();
    return std::make_unique<CognitoIdentity>(poolId, endpoint);
}

} // namespace

VANTOR_COMPONENT(Connector);

Connector::Connector() = default;
Connector::~Connector() = default;

void Connector::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(regionEndpointPROD, IdentityPoolIdPROD);
}

std::string Connector::CurrentID()
{
    const Connector* connector = I();
    return connector ? connector->CognitoID : "";
}

void Connector::OnCreate()
{
    // A reloaded scene brings its own copy.
    if (I() != this)
        return GetNode().Destroy();
    MonoSingleton::OnCreate();
    Scene::Current().KeepAcrossReloads(GetNode());
    AWSSynchronizer::RunAsThread();

    const AWSSettings settings = AWSSettings::Current(regionEndpointPROD);
    db = std::make_unique<AWSConnector>(settings);
    // The pool id from the settings wins over the exposed field. If both are empty, CreateIdentity
    // falls back to a LocalIdentity.
    credentials = CreateIdentity(settings.identityPoolId.empty() ? IdentityPoolIdPROD : settings.identityPoolId,
                                 settings.identityEndpoint);
    Log::Info("Create credentials for cognito.");
    Watch(credentials->IdentityChanged,
          [this](const std::string& oldId, const std::string& newId) { OnIdentityChanged(oldId, newId); });
    // The id on the device lets the start-up read the cloud record without waiting for anyone.
    SetID(credentials->Id());
}

void Connector::Start()
{
    if (ShouldInit)
        TryToGetCognitoID();
}

void Connector::Update()
{
    if (ShouldInit)
        db->ExpireLateCalls();
}

void Connector::OnDestroy()
{
    // A copy discarded by OnCreate ends here too, and must not stop the thread that the kept
    // connector uses.
    if (!ShouldInit)
        return;
    AWSSynchronizer::WaitUntilIdle(LastWritesLimit);
    AWSSynchronizer::Stop();
}

// Either callback may be empty; a failure is logged in both cases.
void Connector::GetCognitoID(std::function<void(const std::string&)> onSuccess,
                             AWSConnector::OnFailureCallback onFailure)
{
    credentials->GetIdentityId([=, this](const CloudError* error) {
        if (!error)
            return onSuccess ? onSuccess(credentials->Id()) : void();
        if (onFailure)
            onFailure(*error);
        Log::Error("Get cognito ID failed: {}", error->what());
    });
}

// A failure schedules the next attempt 30 seconds later, so the asking goes on until an id
// arrives.
void Connector::TryToGetCognitoID()
{
    const auto onSuccess = [this](const std::string& id) {
        SetID(id);
        Log::Info(" Main ID is {}", id);
    };
    GetCognitoID(onSuccess, [this](const CloudError& error) {
        Log::Warning("Error with get cognito ID {}", error.what());
        Invoke(IdentityRetrySeconds, [this] { TryToGetCognitoID(); });
    });
}

void Connector::SetID(const std::string& id)
{
    CognitoID = id;
    IsCognitoIDSet = !id.empty();
}

void Connector::OnIdentityChanged(const std::string& oldId, const std::string& newId)
{
    Log::Info("Identity changed from {} to {}", oldId, newId);
    // The new id has to be in place before CheckRemoteVersion, which reads it through CurrentID.
    // Before a model is loaded there is nothing to settle, so the id alone is kept.
    SetID(newId);
    if (ModelManager* manager = ModelManager::FindInstance(); manager && manager->HasModel()) {
        manager->Model().OldID = oldId;
        manager->CheckRemoteVersion();
    }
}

void Connector::AddFacebookTokenToCognito(const std::string& accessToken)
{
    Log::Info("Logins credentials: {}", credentials->Logins.size());
    Log::Info("Adding a Facebook login");
    LinkLogin(accessToken, false);
    Log::Info("Logins credentials: {}", credentials->Logins.size());
}

void Connector::LinkLogin(const std::string& accessToken, bool secondTry)
{
    // Set on each try, so that the second does not depend on what Clear has left.
    credentials->Logins[FacebookProvider] = accessToken;
    credentials->GetCredentials([=, this](const CloudError* error) {
        if (!error) {
            SetID(credentials->Id());
            return Log::Info("The credentials have arrived");
        }
        // secondTry ends the recursion: a login gets two attempts at most, the second with cleared
        // credentials.
        if (!secondTry) {
            credentials->Clear();
            LinkLogin(accessToken, true);
        }
        Log::Error("CredentialCallback{}: {}, Inner exception: {}", secondTry ? "Second" : "", error->what(),
                   error->Inner);
    });
}

} // namespace vantor
