/*
 * Fills and runs the options popup. ShowOptionsPopup queues it with the parameters from the
 * config, and FillPopup then copies the current state of the sound, login and build services into
 * the controls. From there control runs the other way: the toggles and buttons call straight into
 * those services, and the popup keeps no settings of its own apart from the privacy address. The
 * help button has two outcomes, the help desk or a prepared mail, depending on the storage
 * permissions.
 */
#include "ui/system/OptionsPopupPresenter.h"

#include "core/definition/IConfig.h"
#include "core/definition/records/ServiceRecords.h"
#include "core/startup/AppData.h"
#include "core/startup/Service.h"
#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "model/cloud/Connector.h"
#include "platform/device/Device.h"
#include "platform/device/Permissions.h"
#include "platform/device/UrlOpener.h"
#include "platform/http/Http.h"
#include "services/achievements/AchievementsManager.h"
#include "services/analytics/DeltaDNAManager.h"
#include "services/help/HelpShiftManager.h"
#include "services/social/FacebookManager.h"
#include "ui/UIBasicActions.h"
#include "ui/controls/ToggleButton.h"
#include "ui/localization/Texts.h"
#include "ui/sound/OptionsManager.h"
#include "ui/sound/SoundManager.h"

namespace vantor {
namespace {

constexpr std::string_view MailSubject = "FAQ Question";
// The placeholders are numbered by argument, not by place: the text opens with {3}, the build,
// although the cloud ID is passed first. Whoever reorders the arguments in OpenSupportMail must
// renumber these.
constexpr std::string_view MailBody =
    "\n\n -- DONT DELETE LINES AFTER THIS ONE -- \n\nVER: {3}; ID: {0}; DID: {1}; DEVICE: {2}";

/// Each is empty until it is known.
struct PlayerIds {
    std::string cloud;
    std::string analytics;
};

// Read again at each call, so an ID that arrives after the popup was filled still gets into the
// support mail.
PlayerIds KnownIds()
{
    return {Connector::CurrentID(), DeltaDNAManager::UserID};
}

// With "a1" and "b2" this gives "id: a1" and "b2" on a second line. Without an analytics ID there
// is no second line, and without a cloud ID the "id: " stays alone.
std::string IdText(const PlayerIds& ids)
{
    return "id: " + ids.cloud + (ids.analytics.empty() ? "" : "\n" + ids.analytics);
}

} // namespace

VANTOR_COMPONENT(OptionsPopupPresenter);

void OptionsPopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(faqMail, googlePlayLockit, goolePlaySprite, creditsLockit, innerCreditsLockits);
    EXPOSE_FIELDS(soundToggle, musicToggle, creditsPopup, facebookLogoutButton);
    EXPOSE_FIELDS(creditsText, gameCenterButtonText, userIdLabel, versionIDLabel, gameCenterButtonImage);
    EXPOSE_METHODS(FaqButtonClick, GameCenterButtonClick, FacebookLogOutButtonClick, SyncButtonClick);
    EXPOSE_METHODS(PrivacyPolicyButtonClick, ShowCredits, HideCredits);
}

void OptionsPopupPresenter::OnCreate()
{
    BasePopupPresenter::OnCreate();
    // The toggles are watched once, at creation, while FillPopup sets their states at each
    // opening. Moving the watches there would add another pair each time.
    Watch(musicToggle->OnStateChange, [](bool isOn) { OptionsManager::Instance().SetMusicPlaying(isOn); });
    Watch(soundToggle->OnStateChange, [](bool isOn) { OptionsManager::Instance().SetSoundPlaying(isOn); });
}

void OptionsPopupPresenter::FillPopup(const std::optional<OptionsParameters>& options)
{
    // When the popup may not open, nothing is touched, not even the stored privacy address.
    if (!TryOpen())
        return;
    // Without parameters the former address stays, which is empty if none was ever set.
    if (options)
        privacyPolicyHttpAddress = options->PrivacyPolicyURLAndroid;
    soundToggle->SetState(OptionsManager::Instance().SoundsPlaying());
    musicToggle->SetState(OptionsManager::Instance().MusicPlaying());
    // The button is shown just while there is a login to end; FacebookLogOutButtonClick repeats
    // this test after the logout.
    facebookLogoutButton->SetActive(FacebookManager::Instance().IsLoggedIn.Value());
    gameCenterButtonText->Set(GetTextOrReturnKeyFromLockit(googlePlayLockit));
    gameCenterButtonImage->sprite = goolePlaySprite;
    userIdLabel->Set(IdText(KnownIds()));
    versionIDLabel->Set("ver. " + AppData::GetBuildInfoAsShownToPlayer());
    PlaySound(ECommonSounds::OpenSectionOfMenuSound);
}

void OptionsPopupPresenter::FaqButtonClick()
{
    // The first missing permission is requested and ends the click, so the other one is not asked
    // for in the same click. ShowFAQ is reached only when both were already granted at the time of
    // the click.
    for (const EPermission permission : {EPermission::WriteExternalStorage, EPermission::ReadExternalStorage}) {
        if (!Permissions::IsGranted(permission))
            return Permissions::Request(permission, Guard([this] { OpenSupportMail(); }));
    }
    HelpShiftManager::Instance().ShowFAQ();
}

void OptionsPopupPresenter::OpenSupportMail() const
{
    const PlayerIds ids = KnownIds();
    const std::string body =
        FormatText(MailBody, ids.cloud, ids.analytics, Device::Model(), AppData::GetBuildInfoAsShownToPlayer());
    // Subject and body are escaped because spaces, line breaks or an ampersand would otherwise
    // break the query of the mail link. The address goes in as it stands.
    UrlOpener::Open(
        fmt::format("mailto:{}?subject={}&body={}", faqMail, Http::Escape(MailSubject), Http::Escape(body)));
}

void OptionsPopupPresenter::PrivacyPolicyButtonClick()
{
    UrlOpener::Open(privacyPolicyHttpAddress);
}

void OptionsPopupPresenter::ShowCredits()
{
    // The order of the keys matters, since the pattern receives their texts as a list in this
    // order. A key without a text shows up as the key itself.
    std::vector<std::string> parts;
    for (const std::string& key : innerCreditsLockits)
        parts.push_back(GetTextOrReturnKeyFromLockit(key));
    creditsText->Set(FillLockit(creditsLockit, parts));
    creditsPopup->SetActive(true);
}

void OptionsPopupPresenter::HideCredits()
{
    creditsPopup->SetActive(false);
}

void OptionsPopupPresenter::GameCenterButtonClick()
{
    // The service may be absent, and then the click does nothing.
    if (AchievementsManager* achievements = Service<AchievementsManager>::Value())
        achievements->ShowAchievementsUI();
}

void OptionsPopupPresenter::FacebookLogOutButtonClick()
{
    FacebookManager::Instance().FacebookLogout();
    facebookLogoutButton->SetActive(FacebookManager::Instance().IsLoggedIn.Value());
}

void OptionsPopupPresenter::SyncButtonClick()
{
    OptionsManager::Instance().Sync(*this);
}

void UIBasicActions::ShowOptionsPopup()
{
    // The parameters are read when the popup is requested, so a popup that waits in the queue
    // keeps the values of that moment.
    Queue<OptionsPopupPresenter>(CurrentConfig().GetOptionsParameters());
}

} // namespace vantor
