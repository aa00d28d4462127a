/*
 * Runs the loading screen from its first frame to its removal. While the managers start up it
 * turns the spinner and cycles hints. The ready signal then leads to the terms or straight to the
 * check for maintenance and a forced update, and passing that check plays the leaving animation
 * and lifts the screen. Some of these steps are also exposed by name, so the scene can call them
 * to move on.
 */
#include "ui/loading/Loading.h"

#include "core/definition/IConfig.h"
#include "core/definition/records/ServiceRecords.h"
#include "core/startup/AppData.h"
#include "core/startup/InitGameBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "model/ModelManager.h"
#include "platform/device/UrlOpener.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/loading/MaintenancePopupPresenter.h"
#include "ui/localization/Texts.h"
#include "vips/character/CustomizationManager.h"

namespace vantor {
namespace {

constexpr float SpinnerDegreesPerSecond = 180;
// The time between starting the leaving animation and destroying the screen; an animation longer
// than this would be cut off.
constexpr float LiftDelay = 1;

} // namespace

VANTOR_COMPONENT(Loading);

void Loading::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(buildInfo, deviceInfo, hintLabel, loading, TermsPopup, maintenanceAndForceUpdatePopup);
    EXPOSE_METHODS(PrivacyClick, TermsClick, TryOpenMaintenanteOfForceUpdatePopup, KillMeNow);
}

void Loading::OnCreate()
{
    Watch(InitGameBehaviour::WhenReady(), [this] { KillMeNowOrShowAcceptPopup(); });
}

void Loading::Start()
{
    buildInfo->Set(AppData::GetDebugBuildInfo());
    deviceInfo->Set(AppData::GetDebugDeviceInfo());
    const IConfig& config = CurrentConfig();
    const auto hintDuration = static_cast<float>(config.GetHintDuration().TotalSeconds());
    hintRoutine = StartRoutine(ShowHints(config.GetHintsLockits(), hintDuration));
}

void Loading::Update()
{
    loading->SetRotation(loading->Rotation() - SpinnerDegreesPerSecond * Time::Delta);
}

Routine Loading::ShowHints(std::vector<std::string> hints, float hintDuration)
{
    // An empty list ends the routine at once. Otherwise it runs until it is stopped, and since
    // each pick is independent, the same hint can come up twice in a row.
    while (!hints.empty()) {
        hintLabel->Set(GetTextOrReturnKeyFromLockit(hints[Random::Range(0, static_cast<int>(hints.size()))]));
        co_await Seconds(hintDuration);
    }
}

// A player who has ever earned cash has been past the terms.
void Loading::KillMeNowOrShowAcceptPopup()
{
    if (CurrentModel().DeltaDNAParam.TotalSC <= 0 && CurrentConfig().GetShowLicensePopup())
        OpenNativeDialog();
    else
        TryOpenMaintenanteOfForceUpdatePopup();
}

void Loading::OpenNativeDialog()
{
    // The two click handlers open what is stored here. Without options the popup still opens, and
    // the addresses stay as they were.
    if (const auto& options = CurrentConfig().GetOptionsParameters()) {
        faqHttpAddress = options->TermsOfServiceURLAndroid;
        privacyPolicyHttpAddress = options->PrivacyPolicyURLAndroid;
    }
    TermsPopup->SetActive(true);
}

void Loading::TryOpenMaintenanteOfForceUpdatePopup()
{
    const IConfig& config = CurrentConfig();
    // Coming from the terms, their popup must make way for whichever gate follows.
    TermsPopup->SetActive(false);
    // Maintenance takes precedence when both are set. Neither popup leads on to KillMeNow from
    // here, so the loading screen stays up behind it.
    if (config.GetMaintenaceModeEnabled())
        maintenanceAndForceUpdatePopup->ShowMaintenancePopup(config.GetMaintenanceMessageLockit());
    else if (config.GetForceUpdateEnabled())
        maintenanceAndForceUpdatePopup->ShowForceUpdatePopup();
    else
        KillMeNow();
}

void Loading::KillMeNow()
{
    // Hidden here as well, because this method is exposed and can be called without passing
    // through the gates.
    TermsPopup->SetActive(false);
    hintRoutine.Stop();
    GetNode().Require<Animator>().Play("leave");
    // The lift waits for the animation, and the curtain flag stays as it is until then.
    Invoke(LiftDelay, [this] { Lift(); });
}

// This is not left to the screen's destruction, which also comes when the player quits at a gate.
void Loading::Lift()
{
    GetNode().Destroy();
    // The flag is cleared before the first popup is asked for, so that popup does not open with
    // the curtain still marked as shown. From the destruction on, this method uses no members of
    // its own.
    UIManager::Instance().CourtainIsShow.Set(false);
    // A character choice that is due takes the place of the welcome popup; only one of the two is
    // opened here.
    if (CustomizationManager::Instance().IsChoiceDue())
        UIBasicActions::Instance().ShowCharacterSelectPopup();
    else
        UIBasicActions::Instance().ShowWelcomePopup();
}

void Loading::PrivacyClick()
{
    UrlOpener::Open(privacyPolicyHttpAddress);
}

void Loading::TermsClick()
{
    UrlOpener::Open(faqHttpAddress);
}

} // namespace vantor
