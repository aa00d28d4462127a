#pragma once

#include "platform/social/SocialNetwork.h"

namespace vantor {

class GiftPost;

/// Stands in for a social network with one account for the device and the people of "friends.json". The friends
/// greet a first login with gifts and return every gift; an invitation takes the next names of the address book.
class LocalSocialNetwork final : public SocialNetwork {
public:
    explicit LocalSocialNetwork(GiftPost& post) : post(post) {}

    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override;

    void LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void()> onDone) override;
    void LogOut() override;
    std::optional<AccessToken> CurrentAccessToken() const override;

    void Get(const std::string& query, std::function<void(const GraphResult&)> onDone) override;
    void AppRequest(const std::string& message, std::optional<std::vector<std::string>> to,
                    std::function<void(const AppRequestResult&)> onDone) override;
    void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

private:
    void OpenAccount();
    void SendGiftsFrom(const std::vector<std::string>& senders);

    GiftPost& post;
    bool initialized = false;
};

} // namespace vantor
