#pragma once

#include "engine/scene/Node.h"

namespace vantor {

class MaintenancePopupPresenter;
class Text;

/// Covers the game until every manager is ready and the gates are passed: the terms, maintenance, a forced update.
/// Then it lifts and opens the first popup.
class Loading final : public Component {
public:
    void KillMeNowOrShowAcceptPopup();
    void OpenNativeDialog();
    void TryOpenMaintenanteOfForceUpdatePopup();
    void KillMeNow();
    void PrivacyClick();
    void TermsClick();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    Routine ShowHints(std::vector<std::string> hints, float hintDuration);
    void Lift();

    Ref<Text> buildInfo, deviceInfo, hintLabel;
    /// The spinner.
    Ref<Node> loading;
    Ref<Node> TermsPopup;
    Ref<MaintenancePopupPresenter> maintenanceAndForceUpdatePopup;

    std::string faqHttpAddress;
    std::string privacyPolicyHttpAddress;
    RoutineHandle hintRoutine;
};

} // namespace vantor
