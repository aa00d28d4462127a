#pragma once

#include "ui/BasePopupPresenter.h"

namespace vantor {

class Button;
class Text;

/// Shows what a party can win, and starts its video.
class PartyTimeStartPopupPresenter final : public PopupOf<EPopupsType::PartyTimeStartPopup> {
public:
    void FillPopup(std::function<void()> OkAction);
    /// Leaves the map out of its normal mode, for the party.
    void OnOkButtonClick();

    void Expose(Bindings& bindings) override;

private:
    void OnHide() override;
    Routine EnableAdButton();

    Ref<Text> scBonus;
    Ref<Text> hcBonus;
    Ref<Button> startBtn;
    std::function<void()> okAction;
};

/// Shows what the party has won. Closing it hands the screen back to the map.
class PartyTimeSummaryPopupPresenter final : public PopupOf<EPopupsType::PartyTimeSummaryPopup> {
public:
    /// False at first, so that a finger which is still swiping does not close it.
    bool AllowClose = false;

    void FillPopup();
    void Expose(Bindings& bindings) override;

private:
    void OnHide() override;

    Ref<Text> sc;
    Ref<Text> hc;
    Ref<Button> closeButton;
};

} // namespace vantor
