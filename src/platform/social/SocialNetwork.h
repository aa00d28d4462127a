#pragma once

#include "engine/reactive/Owner.h"
#include "engine/render/Sprite.h"

#include <map>
#include <optional>

namespace vantor {

/// What the game needs of a social network. Its answers come on the main thread, on later frames, or never.
class SocialNetwork : public Owner {
public:
    struct AccessToken {
        std::string UserId;
        std::vector<std::string> Permissions;
        /// Never logged.
        std::string TokenString;
    };

    struct GraphResult {
        std::string RawResult;
        Sprite Texture;
    };

    struct AppRequestResult {
        std::string Error;
        bool Cancelled = false;
        std::vector<std::string> To;
    };

    /// `onHideGame` is told whether the game shows, as the network's own screens come and go.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void()> onDone) = 0;
    virtual void LogOut() = 0;
    /// Empty while nobody is logged in.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;

    virtual void Get(const std::string& query, std::function<void(const GraphResult&)> onDone) = 0;
    /// Without a list of recipients, the player picks them.
    virtual void AppRequest(const std::string& message, std::optional<std::vector<std::string>> to,
                            std::function<void(const AppRequestResult&)> onDone) = 0;
    virtual void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

} // namespace vantor
