/*
 * Opens a popup that offers a login when the player is online and a no-internet view when not. A
 * player who is online and logged in gets the social popup instead. The login is passed in as a
 * callback, which the popup keeps until the button calls LogIn.
 */
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "services/social/FacebookManager.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/sound/SoundManager.h"

namespace vantor {

/// Invites a login, or leads a player who has one straight on to the friends.
class FacebookLogInPopupPresenter final : public PopupOf<EPopupsType::FacebookLogInPopup> {
public:
    void FillPopup(UIBasicActions::Callback okAction)
    {
        // With another popup open the request is dropped, without a sound.
        if (UIManager::Instance().IsActiveAnyPopup.Value())
            return;
        // The outcome of the last remote save stands in for a connection check.
        const bool online = ModelManager::Instance().LastRemoteSaveSucceed.Value();
        if (online && FacebookManager::Instance().IsLoggedIn.Value()) {
            UIBasicActions::Instance().ShowSocialPopup();
        } else {
            OkAction = std::move(okAction);
            isInternet->SetActive(online);
            noInternet->SetActive(!online);
            Open();
        }
        PlaySound(ECommonSounds::OpenSectionOfMenuSound);
    }

    void Expose(Bindings& bindings) override
    {
        BasePopupPresenter::Expose(bindings);
        EXPOSE_FIELDS(isInternet, noInternet);
        EXPOSE_METHODS(LogIn);
    }

private:
    void LogIn()
    {
        if (OkAction)
            OkAction();
        // Closes at once, without waiting for the login to answer.
        HidePopup();
    }

    UIBasicActions::Callback OkAction;
    Ref<Node> isInternet, noInternet;
};

VANTOR_COMPONENT(FacebookLogInPopupPresenter);

void UIBasicActions::ShowFacebookLoginPopupPopup()
{
    Open<FacebookLogInPopupPresenter>([] { FacebookManager::Instance().Login(); });
}

} // namespace vantor
