/*
 * Plays the part of a social network on the device: a local service answers each request with an
 * outcome, and Preferences hold the account, the granted permissions and how far invitations have
 * got. Init and then a login must succeed before CurrentAccessToken yields a token, on which
 * queries and requests depend. Gifts from friends reach the player's record through the shared
 * post.
 */
#include "services/social/LocalSocialNetwork.h"

#include "engine/base/Random.h"
#include "engine/serial/Codec.h"
#include "engine/serial/Resources.h"
#include "platform/services/LocalService.h"
#include "platform/storage/Preferences.h"
#include "services/social/FacebookGifts.h"
#include "ui/UIBasicActions.h"
#include "ui/localization/Texts.h"

#include <fmt/format.h>

namespace vantor {
namespace {

using Names = std::vector<std::string>;

constexpr std::string_view AccountKey = "Social.Account";
/// Present while the player is logged in.
constexpr std::string_view PermissionsKey = "Social.Permissions";
constexpr std::string_view InvitedKey = "Social.Invited";
constexpr std::size_t NamesPerInvitation = 3;

const LocalService service("social");

Json People(std::string_view list)
{
    return Resources::ReadJson("friends.json")[list];
}

Names PickGuests()
{
    const auto book = FromJson<Names>(People("addressBook"));
    // The stored number is the index of the next name. With 7 names, successive invitations take
    // 3, 3 and 1; after that the list is empty and the HUD says that all are invited.
    auto next = static_cast<std::size_t>(Preferences::GetInt(InvitedKey));
    Names guests;
    while (next < book.size() && guests.size() < NamesPerInvitation)
        guests.push_back(book[next++]);
    Preferences::Set(InvitedKey, static_cast<int>(next));
    UIBasicActions::Instance().ShowHudInformation(
        guests.empty() ? GetTextFromLockit("SOCIAL_ALL_INVITED")
                       : GetFormattedTextFromLockit("SOCIAL_INVITED_NAMES", fmt::to_string(fmt::join(guests, ", "))));
    return guests;
}

SocialNetwork::GraphResult Answer(const std::string& query)
{
    const Json friends = People("friends");
    if (query == "/me/friends")
        return {Json::Object({{"data", friends}}).Dump()};
    // The slash after the id keeps person 1 from answering a query for person 12.
    for (const Json& person : friends.Items())
        if (query.starts_with(person["id"].AsText() + "/picture"))
            return {.Texture = Sprite::Named(person["picture"].AsText())};
    return {"{}"};
}

} // namespace

// It has no screens of its own, so it never hides the game.
void LocalSocialNetwork::Init(std::function<void()> onInitComplete, std::function<void(bool)>)
{
    service.Ask("Init", Json::Object(), Guard([=, this](EServiceMode outcome) {
                    // Any outcome but Fail counts as initialized. The callback runs either way, so
                    // the caller has to ask IsInitialized.
                    initialized = outcome != EServiceMode::Fail;
                    onInitComplete();
                }));
}

void LocalSocialNetwork::ActivateApp()
{
    service.Note("ActivateApp");
}

void LocalSocialNetwork::LogInWithReadPermissions(Names permissions, std::function<void()> onDone)
{
    const Json asked = ToJson(permissions);
    const auto onAnswer = [=, this](EServiceMode outcome) {
        if (initialized && outcome == EServiceMode::Work) {
            Preferences::Set(PermissionsKey, asked.Dump());
            // An account outlives a logout, so only the first login opens one and brings the
            // greeters' gifts.
            if (!Preferences::Has(AccountKey))
                OpenAccount();
        }
        onDone();
    };
    service.Ask("LogIn", Json::Object({{"permissions", asked}}), Guard(onAnswer));
}

void LocalSocialNetwork::OpenAccount()
{
    // Stored first, because SendGiftsFrom reads the recipient from here.
    Preferences::Set(AccountKey, Random::NewGuid());
    SendGiftsFrom(FromJson<Names>(People("greeters")));
}

void LocalSocialNetwork::SendGiftsFrom(const Names& senders)
{
    for (const std::string& sender : senders)
        post.Deliver(sender, Preferences::GetText(AccountKey));
}

void LocalSocialNetwork::LogOut()
{
    service.Note("LogOut");
    // The account key stays, so the next login returns to the same account and its gifts.
    Preferences::Remove(PermissionsKey);
}

// The cloud identity knows an account by its token, which therefore never changes.
std::optional<SocialNetwork::AccessToken> LocalSocialNetwork::CurrentAccessToken() const
{
    // Stored permissions alone are not enough: after a failed Init the player counts as logged
    // out.
    if (!initialized || !Preferences::Has(PermissionsKey))
        return std::nullopt;
    const std::string account = Preferences::GetText(AccountKey);
    return AccessToken{account, FromJson<Names>(Json::Parse(Preferences::GetText(PermissionsKey))),
                       "local-token-" + account};
}

void LocalSocialNetwork::Get(const std::string& query, std::function<void(const GraphResult&)> onDone)
{
    const auto onAnswer = [=, this](EServiceMode outcome) {
        // The token is checked when the answer comes, so a logout in the meantime gives an empty
        // answer.
        onDone(outcome == EServiceMode::Work && CurrentAccessToken() ? Answer(query) : GraphResult{"{}"});
    };
    service.Ask("Get", Json::Object({{"query", query}}), Guard(onAnswer));
}

void LocalSocialNetwork::AppRequest(const std::string& message, std::optional<Names> to,
                                    std::function<void(const AppRequestResult&)> onDone)
{
    const auto onAnswer = [=, this](EServiceMode outcome) {
        AppRequestResult result{.Cancelled = outcome == EServiceMode::Cancel};
        if (outcome == EServiceMode::Fail || !CurrentAccessToken())
            result.Error = "The request was refused";
        else if (!result.Cancelled)
            result.To = to ? *to : PickGuests();
        // Recipients named by the caller each give a gift back; guests picked for an open
        // invitation do not. After a refusal or a cancel the list is empty and nobody sends.
        if (to)
            SendGiftsFrom(result.To);
        // The caller may pass no callback, as the gift announcement does.
        if (onDone)
            onDone(result);
    };
    service.Ask("AppRequest", Json::Object({{"message", message}, {"to", ToJson(to)}}), Guard(onAnswer));
}

void LocalSocialNetwork::LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters)
{
    service.Note(name, ToJson(parameters));
}

} // namespace vantor
