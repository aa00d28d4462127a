#pragma once

#include "core/startup/ManagerBase.h"
#include "engine/base/DateTime.h"
#include "platform/social/SocialNetwork.h"
#include "services/attribution/MilestoneReporter.h"
#include "services/social/FacebookGifts.h"

namespace vantor {

struct FacebookFriendModel {
    /// The sender of the one gift that every player finds waiting.
    static constexpr const char* MentorID = "0";

    std::string ID;
    std::string Name;
    /// Empty until it has arrived.
    Sprite ProfilImage;
    DateTime LastSendGiftTime;
};

/// The player's friends: the login that the cloud save follows, gifts both ways, and invitations that raise income.
class FacebookManager final : public ManagerBase, public MilestoneReporter, public SceneInstance<FacebookManager> {
public:
    /// By id.
    using FriendList = std::map<std::string, std::shared_ptr<FacebookFriendModel>>;

    FriendList Friends;
    /// Those whose gift is waiting.
    FriendList GiftsFromFriends;
    Property<bool> IsLoggedIn;
    Property<bool> AreSomeGifts;
    /// How long a friend cannot be sent another gift.
    TimeSpan BreakForGifts;

    FacebookManager();

    void Init(bool retry) override;

    void Login();
    void FacebookLogout();
    void GetFriendsPlayingThisGame();
    void FacebookInvite();
    void FacebookShare() const;

    bool IsPastBreak(const FacebookFriendModel& person) const;
    void SendGiftTo(const FacebookFriendModel& person, bool sendRequest);
    void SendToAll();
    void ReciveGiftFrom(const FacebookFriendModel& person);
    void OpenAll();
    void RefreshGiftsFromFriends();

    void TrackEvent(const std::string& eventName, const Parameters& eventParams) override;

private:
    void InitCallback();
    void AuthCallback();
    void InviteCallback(const SocialNetwork::AppRequestResult& result) const;
    Routine RefreshGifts();

    void AddFriend(const std::string& id, const std::string& name);
    void MarkFriendAsSend(const std::string& id);
    void AnnounceGift(std::vector<std::string> recipients);
    void ReceiveMentorGift();
    void GetBonusFromGift();
    void ShowGiftsOf(const std::vector<std::string>& senders);

    GiftPost post;
    std::unique_ptr<SocialNetwork> network;
};

} // namespace vantor
