#pragma once

#include "engine/render/Sprite.h"
#include "ui/BasePopupPresenter.h"

#include <optional>

namespace vantor {

class Image;
class Text;
class ToggleButton;
struct OptionsParameters;

/// Sound and music, help, the credits, the cloud, and who and what build this is.
class OptionsPopupPresenter final : public PopupOf<EPopupsType::OptionsPopup> {
public:
    void FillPopup(const std::optional<OptionsParameters>& options);

    /// The help desk needs the device's storage. Without leave to use it, the player writes a mail instead.
    void FaqButtonClick();
    void PrivacyPolicyButtonClick();
    void ShowCredits();
    void HideCredits();
    void GameCenterButtonClick();
    void FacebookLogOutButtonClick();
    void SyncButtonClick();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    void OpenSupportMail() const;

    std::string faqMail;
    std::string privacyPolicyHttpAddress;
    /// The achievements' button takes its caption and its picture from these.
    std::string googlePlayLockit;
    Sprite goolePlaySprite;
    /// The credits are a pattern, filled with the texts of the inner keys.
    std::string creditsLockit;
    std::vector<std::string> innerCreditsLockits;

    Ref<ToggleButton> soundToggle, musicToggle;
    Ref<Node> creditsPopup, facebookLogoutButton;
    Ref<Text> creditsText, gameCenterButtonText, userIdLabel, versionIDLabel;
    Ref<Image> gameCenterButtonImage;
};

} // namespace vantor
