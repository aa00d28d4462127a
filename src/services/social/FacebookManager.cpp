/*
 * Ties the social network to the game: login, friend list, invitations, and gifts in both
 * directions. The login state follows the network's access token and is passed on through
 * IsLoggedIn and to the cloud connector. Gift records are read and changed through the post, one
 * visit at a time, so the effects may come later than the call. Friends must be filled before a
 * friend's gift can be shown.
 */
#include "services/social/FacebookManager.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "core/time/TimeManager.h"
#include "engine/base/Time.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "model/cloud/Connector.h"
#include "platform/device/Device.h"
#include "services/attribution/TenjinManager.h"
#include "services/share/Share.h"
#include "services/social/LocalSocialNetwork.h"
#include "shop/ads/AdsManager.h"
#include "shop/loot/LootTablesManager.h"
#include "ui/localization/Texts.h"

namespace vantor {
namespace {

using GraphResult = SocialNetwork::GraphResult;

constexpr float GiftRefreshSeconds = 60;

DateTime CheckLastSendGiftTime(const std::string& id)
{
    // Without a model no sending times are known; the earliest date makes the friend count as
    // never sent to.
    if (!ModelManager::FindInstance())
        return DateTime::Min();
    const auto& times = CurrentModel().DataTimesForLastGiftSend;
    return times.contains(id) ? times.at(id) : DateTime::Min();
}

std::string TextOf(const Json& value)
{
    return value.IsText() ? value.AsText() : value.Dump();
}

} // namespace

VANTOR_COMPONENT(FacebookManager);

// The network is given a reference to the post, which is declared before it and so is built first
// and destroyed after it.
FacebookManager::FacebookManager()
    : MilestoneReporter("fb_", "mobile_level_achieved"), network(std::make_unique<LocalSocialNetwork>(post))
{
}

void FacebookManager::Init(bool)
{
    if (network->IsInitialized())
        InitCallback();
    else
        network->Init([this] { InitCallback(); }, [](bool isGameShown) { Time::Scale = isGameShown ? 1 : 0; });
    // Reported at once; the network may still be starting, and InitCallback logs a failure on its
    // own.
    initializationState.Set(EManagerInitState::Initialized);
    Watch(InitGameBehaviour::WhenReady(), [this] {
        BreakForGifts = TimeSpan::FromDays(CurrentConfig().GetTimeForSocialGiftBrakeInDays());
        Watch(AdsManager::RaiseSuccess, [this] { SendSuccessVideoAdEvent(); });
    });
    StartRoutine(RefreshGifts());
}

void FacebookManager::InitCallback()
{
    if (!network->IsInitialized())
        return Log::Error("Failed to Initialize the Facebook SDK");
    network->ActivateApp();
    const auto token = network->CurrentAccessToken();
    IsLoggedIn.Set(token.has_value());
    if (token)
        Connector::I()->AddFacebookTokenToCognito(token->TokenString);
}

void FacebookManager::Login()
{
    network->LogInWithReadPermissions({"public_profile", "email", "user_friends"}, [this] { AuthCallback(); });
}

void FacebookManager::AuthCallback()
{
    const auto token = network->CurrentAccessToken();
    IsLoggedIn.Set(token.has_value());
    if (!token)
        return Log::Info("User cancelled login");
    Log::Info("{}", token->UserId);
    for (const std::string& permission : token->Permissions)
        Log::Info("{}", permission);
    Connector::I()->AddFacebookTokenToCognito(token->TokenString);
    GetFriendsPlayingThisGame();
    RefreshGiftsFromFriends();
}

// The gifts of an account that has gone cannot be opened, so they are not shown either.
void FacebookManager::FacebookLogout()
{
    network->LogOut();
    Friends.clear();
    IsLoggedIn.Set(false);
    ShowGiftsOf({});
}

void FacebookManager::GetFriendsPlayingThisGame()
{
    network->Get("/me/friends", [this](const GraphResult& result) {
        const Json answer = Json::Parse(result.RawResult);
        if (answer["data"].IsArray())
            for (const Json& person : answer["data"].Items())
                AddFriend(TextOf(person["id"]), TextOf(person["name"]));
    });
}

void FacebookManager::AddFriend(const std::string& id, const std::string& name)
{
    // Keeps the known model, so a repeated answer neither loses its picture nor asks for it again.
    if (Friends.contains(id))
        return;
    const auto person = std::make_shared<FacebookFriendModel>(
        FacebookFriendModel{.ID = id, .Name = name, .LastSendGiftTime = CheckLastSendGiftTime(id)});
    Friends[id] = person;
    // The callback shares ownership of the model, so a picture that arrives after a logout has
    // cleared the list still has somewhere to go.
    network->Get(id + "/picture?type=square&height=128&width=128",
                 [person](const GraphResult& result) { person->ProfilImage = result.Texture; });
}

void FacebookManager::FacebookInvite()
{
    // No recipients are named, so the network settles who they are and returns them in the result.
    network->AppRequest(GetTextFromLockit("DES_FACEBOOK_INVITE"), std::nullopt,
                        [this](const auto& result) { InviteCallback(result); });
}

void FacebookManager::InviteCallback(const SocialNetwork::AppRequestResult& result) const
{
    if (!result.Error.empty())
        return Log::Error("FB invite callback: {}", result.Error);
    Log::Info("FB invite callback: {}", result.To.size());
    if (result.Cancelled)
        return;
    CurrentModel().InvitedFriendsCount += static_cast<int>(result.To.size());
    TenjinManager::Instance().SendInviteFriend();
}

void FacebookManager::FacebookShare() const
{
    GetNode().Require<Share>().SaveAndShareImage();
}

bool FacebookManager::IsPastBreak(const FacebookFriendModel& person) const
{
    // Strictly more than the break: with one day, a gift sent exactly 24 hours ago still blocks.
    return TimeManager::GetNow() - person.LastSendGiftTime > BreakForGifts;
}

void FacebookManager::SendGiftTo(const FacebookFriendModel& person, bool sendRequest)
{
    const auto token = network->CurrentAccessToken();
    if (!token)
        return;
    if (sendRequest) {
        AnnounceGift({person.ID});
        TenjinManager::Instance().SendGiftToFriend();
    }
    // The id is copied because the mark is made once the recipient's record has loaded, perhaps
    // after this call. If the load fails, no mark is made and the friend can be sent to again.
    post.Deliver(token->UserId, person.ID, [this, id = person.ID] { MarkFriendAsSend(id); });
}

void FacebookManager::SendToAll()
{
    std::vector<std::string> recipients;
    for (const auto& [id, person] : Friends) {
        if (IsPastBreak(*person)) {
            recipients.push_back(id);
            // No request for each friend: the ids are gathered for the single one below.
            SendGiftTo(*person, false);
        }
    }
    AnnounceGift(std::move(recipients));
}

void FacebookManager::AnnounceGift(std::vector<std::string> recipients)
{
    if (!Device::IsDevelopmentEnvironment())
        network->AppRequest(GetTextFromLockit("DES_FACEBOOK_GIFT"), std::move(recipients), {});
}

void FacebookManager::MarkFriendAsSend(const std::string& id)
{
    const DateTime now = CurrentModel().DataTimesForLastGiftSend[id] = TimeManager::GetNow();
    // The model keeps the time even for a friend no longer listed; the check keeps operator[] from
    // adding an empty pointer.
    if (Friends.contains(id))
        Friends[id]->LastSendGiftTime = now;
}

// A row can be drawn again before its gift has been taken; its second opening pays nothing.
void FacebookManager::ReciveGiftFrom(const FacebookFriendModel& person)
{
    if (person.ID == FacebookFriendModel::MentorID)
        return ReceiveMentorGift();
    const auto token = network->CurrentAccessToken();
    if (!token)
        return;
    post.Visit(token->UserId, [this, id = person.ID](GiftPost::Record& record) {
        if (!record)
            return;
        // Erased ahead of the condition, so the row goes even when the record alone would settle
        // it. A sender found in either place pays once, since both entries are removed here.
        const bool wasShown = GiftsFromFriends.erase(id) > 0;
        if (std::erase(record->GiftsSendToMe, id) > 0 || wasShown)
            GetBonusFromGift();
    });
}

void FacebookManager::OpenAll()
{
    for (const auto& [id, person] : GiftsFromFriends)
        ReciveGiftFrom(*person);
    ReceiveMentorGift();
}

void FacebookManager::ReceiveMentorGift()
{
    // The flag is set as it is read, so only the first call pays the bonus.
    if (!std::exchange(CurrentModel().WasFirstGiftRecived, true))
        GetBonusFromGift();
}

void FacebookManager::GetBonusFromGift()
{
    LootTablesManager::Instance().CollectLootTableItemBonus(CurrentConfig().GetLootTableNameForFB());
    // An opened friend's gift has been removed by now, so the last one turns this off.
    AreSomeGifts.Set(!GiftsFromFriends.empty());
}

Routine FacebookManager::RefreshGifts()
{
    for (;;) {
        // The loop runs on through logouts and asks for the login anew each minute.
        if (IsLoggedIn.Value())
            RefreshGiftsFromFriends();
        co_await Seconds(GiftRefreshSeconds);
    }
}

void FacebookManager::RefreshGiftsFromFriends()
{
    const auto token = network->CurrentAccessToken();
    if (!token)
        return;
    // Goes through the post to see the changes queued ahead of it. The visitor changes nothing, so
    // nothing is saved. A missing record and a failed load both show an empty list.
    post.Visit(
        token->UserId,
        [this](GiftPost::Record& record) { ShowGiftsOf(record.value_or(FacebookGifts{}).GiftsSendToMe); },
        [this] { ShowGiftsOf({}); });
}

void FacebookManager::ShowGiftsOf(const std::vector<std::string>& senders)
{
    GiftsFromFriends.clear();
    // With senders A and B and only A among the friends, A alone is shown. B stays in the record
    // and can appear at a later refresh.
    for (const std::string& id : senders)
        if (Friends.contains(id))
            GiftsFromFriends[id] = Friends[id];
    AreSomeGifts.Set(!GiftsFromFriends.empty());
}

void FacebookManager::TrackEvent(const std::string& eventName, const Parameters& eventParams)
{
    network->LogAppEvent(eventName, eventParams);
}

} // namespace vantor
