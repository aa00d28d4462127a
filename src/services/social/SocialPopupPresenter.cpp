/*
 * Draws the social popup with its info, send and receive tabs, and the friend rows inside the two
 * lists. Choosing a list tab rebuilds its rows from the data held by FacebookManager, and the
 * result decides whether the list or its empty page is shown. Each row acts on the manager by
 * itself and reports back through the two callbacks that the presenter gives it. The popup's own
 * buttons for sending or opening everything end in the same clean-up as those of a row.
 */
#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Prefab.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "model/ModelManager.h"
#include "services/social/FacebookManager.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIBasicActions.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"

namespace vantor {

/// One friend in the list of those to send a gift to, or of those whose gift is waiting.
class FBFriendRecordComponent final : public Component {
public:
    /// Each is told whether the row is of the send list.
    std::function<void(bool)> RemoveOne, RemoveAll;

    void Init(const FacebookFriendModel& shown, bool isSendTab)
    {
        InitFree(shown, isSendTab);
        ProfileImage->sprite = shown.ProfilImage;
    }

    /// Keeps the template's picture, which is the mentor's.
    void InitFree(const FacebookFriendModel& shown, bool isSendTab)
    {
        // The row keeps its own copy, since the mentor's model is a temporary that is gone once
        // this call returns.
        person = shown;
        IsSendTab = isSendTab;
        // A name is chosen by someone else, and shown as written.
        NameLabel->Set(EscapeRichText(shown.Name));
        buttonLabel->Set(GetTextFromLockit(isSendTab ? "SOCIAL_SEND" : "SOCIAL_OPEN"));
    }

    void Expose(Bindings& bindings) override
    {
        EXPOSE_FIELDS(ProfileImage, NameLabel, buttonLabel);
        EXPOSE_METHODS(OnGiftSend, SendOpenAll, Invite);
    }

private:
    // One button serves both lists: the flag set at initialisation decides whether the gift is
    // sent or received. RemoveOne must have been assigned by then, as calling an empty
    // std::function throws.
    void OnGiftSend()
    {
        FacebookManager& social = FacebookManager::Instance();
        IsSendTab ? social.SendGiftTo(person, true) : social.ReciveGiftFrom(person);
        GetNode().Destroy();
        RemoveOne(IsSendTab);
    }

    void SendOpenAll()
    {
        IsSendTab ? FacebookManager::Instance().SendToAll() : FacebookManager::Instance().OpenAll();
        RemoveAll(IsSendTab);
    }

    void Invite() { FacebookManager::Instance().FacebookInvite(); }

    Ref<Image> ProfileImage;
    Ref<Text> NameLabel, buttonLabel;
    bool IsSendTab = false;
    FacebookFriendModel person;
};

/// What friends are worth, and the gifts to send and to open. A list is drawn as its tab is chosen.
class SocialPopupPresenter final : public PopupOf<EPopupsType::SocialPopup> {
public:
    void FillPopup()
    {
        // When the popup does not open, neither the tabs nor the lists are touched.
        if (!TryOpen())
            return;
        ShowInfoTab();
        // The lists are refreshed here although the info tab is showing, because a refresh also
        // requests the friends or gifts. The results are ignored, as each list tab refreshes again
        // when it is chosen.
        RefreshSendList();
        RefreshReceiveList();
    }

    void Expose(Bindings& bindings) override
    {
        BasePopupPresenter::Expose(bindings);
        EXPOSE_FIELDS(sendTab, reciveTab, infoTab, noInternetTab, noFriendsToSendTab, noGiftsToOpenTab);
        EXPOSE_FIELDS(sendGiftsContainer, reciveGiftsContainer, currentPopulation, totalBoost, friendRow);
        EXPOSE_FIELDS(giftIndicator, overlapInfo, overlapRecive, overlapSend);
        EXPOSE_METHODS(ShowInfoTab, ShowSendTab, ShowReciveTab, InviteFriends, SendToAll, OpenAllGits);
    }

private:
    static FacebookManager& Social() { return FacebookManager::Instance(); }

    void OnCreate() override
    {
        BasePopupPresenter::OnCreate();
        // The inner watches read the current model, so they are set up only when the game reports
        // that it is ready.
        Watch(InitGameBehaviour::WhenReady(), [this] {
            Watch(CurrentModel().InvitedFriendsCount, [this](int count) { ShowBoost(count); });
            Watch(Social().AreSomeGifts, [this](bool waiting) { giftIndicator->SetActive(waiting); });
        });
    }

    void ShowBoost(int count)
    {
        currentPopulation->Set(std::to_string(count));
        // The boost grows linearly with the friends, and the format drops trailing zeros: at 2.5
        // percent for one friend, 3 friends show "7.5%" and 4 show "10%".
        totalBoost->Set(fmt::format("{:g}%", CurrentConfig().GetBoostForOneFriendInPercent() * count));
    }

    // Shows one page and hides the other five. Pages are compared by address, so the argument has
    // to be one of the nodes in this list.
    void ShowPage(const Node& page)
    {
        for (const Ref<Node>& each : {infoTab, sendTab, reciveTab, noInternetTab, noFriendsToSendTab, noGiftsToOpenTab})
            each->SetActive(each.Get() == &page);
    }

    // The highlight follows the chosen tab even when another page has to stand in for it, so the
    // player still sees which tab they are on.
    void ChooseTab(const Node& highlight, const Node& page)
    {
        PlaySound(ECommonSounds::OpenSectionOfMenuSound);
        for (const Ref<Node>& each : {overlapInfo, overlapSend, overlapRecive})
            each->SetActive(each.Get() == &highlight);
        // The last remote save serves as the sign of a connection. The info page is exempt from
        // it, while the empty pages are not: with no connection and no friends, the connection
        // page wins.
        const bool reachable = &page == infoTab.Get() || ModelManager::Instance().LastRemoteSaveSucceed.Value();
        ShowPage(reachable ? page : *noInternetTab);
    }

    void ShowInfoTab() { ChooseTab(*overlapInfo, *infoTab); }
    // The list is refreshed while the arguments are evaluated, so its rows exist before a page is
    // shown.
    void ShowSendTab() { ChooseTab(*overlapSend, RefreshSendList() ? *sendTab : *noFriendsToSendTab); }
    void ShowReciveTab() { ChooseTab(*overlapRecive, RefreshReceiveList() ? *reciveTab : *noGiftsToOpenTab); }

    /// Both tell whether the list has a row. What they ask for is drawn the next time.
    bool RefreshSendList()
    {
        // A request is made only while no friend is known; the loop below works with whatever is
        // there already.
        if (Social().Friends.empty())
            Social().GetFriendsPlayingThisGame();
        sendGiftsContainer->DestroyChildren();
        bool any = false;
        for (const auto& [id, person] : Social().Friends) {
            // Friends whose break since the last gift is not over get no row, so the list can be
            // empty even for a player with friends.
            if (Social().IsPastBreak(*person)) {
                AddRow(*sendGiftsContainer).Init(*person, true);
                any = true;
            }
        }
        return any;
    }

    bool RefreshReceiveList()
    {
        // Without friends the friends are requested first; with them, only their gifts are
        // refreshed.
        Social().Friends.empty() ? Social().GetFriendsPlayingThisGame() : Social().RefreshGiftsFromFriends();
        reciveGiftsContainer->DestroyChildren();
        // The mentor's gift does not come from the manager's gifts. It adds a row of its own,
        // ahead of the friends, until the model records the first gift as received.
        const bool mentorWaits = !CurrentModel().WasFirstGiftRecived;
        if (mentorWaits)
            AddRow(*reciveGiftsContainer)
                .InitFree({FacebookFriendModel::MentorID, GetTextFromLockit("CHAR_MENTOR")}, false);
        for (const auto& [id, person] : Social().GiftsFromFriends)
            AddRow(*reciveGiftsContainer).Init(*person, false);
        // The mentor's row counts too, so a player without any friends' gifts still gets the list
        // and not the empty page.
        return mentorWaits || !Social().GiftsFromFriends.empty();
    }

    // Callers must still initialise the row that is returned; only its callbacks are set here.
    FBFriendRecordComponent& AddRow(Node& list)
    {
        auto& row = friendRow.Instantiate<FBFriendRecordComponent>(list);
        row.RemoveAll = [this](bool isSendTab) { RemoveAll(isSendTab); };
        row.RemoveOne = [this](bool isSendTab) { RemoveOne(isSendTab); };
        return row;
    }

    void InviteFriends() { Social().FacebookInvite(); }

    void SendToAll()
    {
        Social().SendToAll();
        RemoveAll(true);
    }

    void OpenAllGits()
    {
        Social().OpenAll();
        RemoveAll(false);
    }

    // Empties the list and shows its empty page directly, without the sound, the refresh or the
    // connection check of a tab choice.
    void RemoveAll(bool isSendTab)
    {
        (isSendTab ? sendGiftsContainer : reciveGiftsContainer)->DestroyChildren();
        ShowPage(isSendTab ? *noFriendsToSendTab : *noGiftsToOpenTab);
    }

    /// The row removes itself.
    void RemoveOne(bool) {}

    Ref<Node> sendTab, reciveTab, infoTab, noInternetTab, noFriendsToSendTab, noGiftsToOpenTab;
    Ref<Node> sendGiftsContainer, reciveGiftsContainer;
    Ref<Text> currentPopulation, totalBoost;
    Prefab friendRow;
    Ref<Node> giftIndicator, overlapInfo, overlapRecive, overlapSend;
};

VANTOR_COMPONENT(FBFriendRecordComponent);
VANTOR_COMPONENT(SocialPopupPresenter);

void UIBasicActions::ShowSocialPopup()
{
    Queue<SocialPopupPresenter>();
}

} // namespace vantor
