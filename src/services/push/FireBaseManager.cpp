/*
 * Keeps one instance alive across scene reloads and lets it check the push service's dependencies,
 * then subscribe to tokens and messages. Subscribing waits for the status "Available"; with
 * another status the error is logged and nothing is watched.
 */
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Scene.h"
#include "platform/push/PushService.h"

namespace vantor {

/// Listens for push messages for the whole run. They are only logged: the game's reminders are local.
class FireBaseManager final : public Component {
private:
    void OnCreate() override
    {
        // A second copy, such as one from a reloaded scene, removes its own node and leaves the
        // first in charge.
        if (Instance)
            return GetNode().Destroy();
        Instance = this;
        Scene::Current().KeepAcrossReloads(GetNode());
    }

    void Start() override
    {
        // Keeps a rejected copy from starting a second check.
        if (Instance.Get() == this)
            PushService::CheckAndFixDependencies(Guard([this](const std::string& status) { OnChecked(status); }));
    }

    void OnChecked(const std::string& status)
    {
        firebaseReady = status == "Available";
        if (!firebaseReady)
            return Log::Error("Could not resolve all Firebase dependencies: {}", status);
        Watch(PushService::TokenReceived, [] { Log::Info("Received Registration Token: "); });
        Watch(PushService::MessageReceived, [](const std::string& sender, const std::string& data) {
            Log::Info("Received a new message from: {}", sender);
            Log::Info("Received a new message: {}", data);
        });
    }

    static inline Ref<FireBaseManager> Instance;
    bool firebaseReady = false;
};

VANTOR_COMPONENT(FireBaseManager);

} // namespace vantor
